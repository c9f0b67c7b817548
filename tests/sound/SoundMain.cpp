#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "sound/SoundSink.h"

// The sound tests run on the offscreen platform, with ALSA writing what is
// played into a file (or, with JIGSAW_TEST_NO_SOUND_DEVICE set, with no sound
// device at all).
int main(int argc, char** argv) {
    QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    sink::Install(folder.path(), qEnvironmentVariableIsEmpty("JIGSAW_TEST_NO_SOUND_DEVICE"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
