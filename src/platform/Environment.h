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
    static bool Ended();
};

// The system beep, counted so that tests can see it.
struct Beep {
    static void Sound();
    static int Count();
};

}  // namespace platform
