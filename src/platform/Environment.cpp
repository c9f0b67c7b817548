/*
 * Answers questions about the screen and the program's folder, and carries out its end and its
 * beep, with file-wide variables holding the tests' overrides and the counts they read back.
 */
#include "platform/Environment.h"

#include <QApplication>
#include <QScreen>

#include "platform/CompletionSound.h"
#include "platform/core/Twips.h"

namespace platform {
namespace {
float screenWidthOverride = 0, screenHeightOverride = 0;
QString pathOverride;
int beeps = 0;
int ends = 0;
bool countEndsOnly = false;

// Without a primary screen, 1024 x 768 pixels stands in, so callers need no null check.
QSize PrimarySize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}
}  // namespace

float Screen::Width() {
    // Each side is overridden separately: after OverrideForTesting(9000, 0) the width is 9000 and
    // the height still the real screen's.
    if (screenWidthOverride > 0) return screenWidthOverride;
    return static_cast<float>(PixelsToTwips(PrimarySize().width()));
}

float Screen::Height() {
    if (screenHeightOverride > 0) return screenHeightOverride;
    return static_cast<float>(PixelsToTwips(PrimarySize().height()));
}

void Screen::OverrideForTesting(float widthTwips, float heightTwips) {
    screenWidthOverride = widthTwips;
    screenHeightOverride = heightTwips;
}

QString App::Path() {
    if (!pathOverride.isEmpty()) return pathOverride;
    return QCoreApplication::applicationDirPath();
}

void App::OverridePathForTesting(const QString& path) { pathOverride = path; }

void App::End() {
    ++ends;
    // exit only tells the event loop to return, so code after a call to End still runs.
    if (!countEndsOnly) QCoreApplication::exit(0);
}

int App::EndCount() { return ends; }

void App::CountEndsOnlyForTesting() { countEndsOnly = true; }

void Beep::Sound() {
    ++beeps;
    // The desktop's completion sound; the bell where no sound can play.
    if (!CompletionSound::Play()) QApplication::beep();
}

int Beep::Count() { return beeps; }

}  // namespace platform
