#pragma once

#include <QString>

namespace platform {

// The screen's size in twips (the primary screen; tests may fix another).
struct Screen {
    static float Width();
    static float Height();
    static void OverrideForTesting(float widthTwips, float heightTwips);  // 0, 0 ends it
};

// The program's own folder.
struct App {
    static QString Path();
    static void OverridePathForTesting(const QString& path);  // empty ends it
    // Ends the program: leaves the event loop, so that main returns.
    static void End();
    // How often the program has been told to end.
    static int EndCount();
    // Tests keep running after the program "ends": they count the ends instead
    // of leaving the event loop (which would also close every later dialog).
    static void CountEndsOnlyForTesting();
};

// The beep of a finished puzzle: the desktop's "complete" sound, or the bell
// where no sound can play. Counted so that tests can see it.
struct Beep {
    static void Sound();
    static int Count();
};

}  // namespace platform
