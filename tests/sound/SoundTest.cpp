#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "platform/CompletionSound.h"
#include "support/TestDesktop.h"
#include "sound/SoundSink.h"
#include "support/KnownBoard.h"

using namespace driver;

namespace {

// Long enough for a sound that was started to show in the file: ALSA opens the
// file as the sound starts, before the event that started it returns.
constexpr int SettleMs = 300;
// Generous: playing into the null device takes a few milliseconds.
constexpr double SoundWaitSeconds = 20;

// What the completion sound must be, heard as a person would: the theme's
// "complete" sound lasts about a second and is clearly loud. Silence, a click
// or a stub of a sound fails.
void ExpectCompletionSound(const char* when) {
    const std::optional<sink::Sound> sound = sink::WaitForSound(SoundWaitSeconds);
    ASSERT_TRUE(sound) << when << ": nothing was played";
    EXPECT_GT(sound->seconds, 0.5) << when;
    EXPECT_LT(sound->seconds, 5.0) << when;
    EXPECT_GT(sound->peak, 0.1) << when;   // -20 dBFS
    EXPECT_GT(sound->rms, 0.01) << when;   // -40 dBFS over the whole sound
    ::testing::Test::RecordProperty(std::string(when) + "_seconds", std::to_string(sound->seconds));
    std::printf("%s: %d channels, %d Hz, %.3f s, peak %.3f, rms %.4f\n", when, sound->channels,
                sound->rate, sound->seconds, sound->peak, sound->rms);
}

void ExpectSilence(const char* when) {
    QTest::qWait(SettleMs);
    EXPECT_FALSE(QFile::exists(sink::PlayedFile())) << when << ": a sound was played";
}

}  // namespace

TEST(CompletionSound, PlaysWhenAPuzzleIsDoneAndAtTheSecondQuestionOnly) {
    if (!qEnvironmentVariableIsEmpty("JIGSAW_TEST_NO_SOUND_DEVICE")) GTEST_SKIP();
    sink::Clear();
    auto w = OpenGame();
    const int beeps = driver::Desktop().chimes;

    // Playing without finishing: dealing, moves, the whole picture shown by
    // Unscrambled, and dealing again.
    Choose(w->Menu().piecesPerSide[2]);
    SetBoard(*w, {1, 0, 3, 2});
    Drag(*w, 1, 0);
    ASSERT_EQ(w->Game().OutOfPlace(), 2);
    Choose(w->Menu().unscrambled);
    Choose(w->Menu().scrambled);
    ExpectSilence("playing without finishing");
    EXPECT_EQ(driver::Desktop().chimes, beeps);

    // The last piece home.
    SetBoard(*w, {1, 0, 2, 3});
    Drag(*w, 1, 0);
    ASSERT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
    ExpectCompletionSound("completed");

    // Yes: "Do the same picture again?" comes with the sound again.
    sink::Clear();
    ClickPanel(*w, w->QuestionBar(), 1);
    EXPECT_EQ(driver::Desktop().chimes, beeps + 2);
    ExpectCompletionSound("second_question");

    // Yes again deals the same picture: no sound.
    sink::Clear();
    ClickPanel(*w, w->QuestionBar(), 1);
    ASSERT_GT(w->Game().OutOfPlace(), 0);
    ExpectSilence("dealt again");
    EXPECT_EQ(driver::Desktop().chimes, beeps + 2);
}

// Run by CTest with no sound device (JIGSAW_TEST_NO_SOUND_DEVICE).
TEST(NoSoundDevice, TheSoundGivesWayToTheBell) {
    if (qEnvironmentVariableIsEmpty("JIGSAW_TEST_NO_SOUND_DEVICE")) GTEST_SKIP();
    EXPECT_FALSE(platform::CompletionSound::Play());
    // The completion still chimes (as the bell) on the real desktop, and is counted.
    const int beeps = driver::Desktop().chimes;
    driver::Desktop().Chime();
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
}
