#pragma once

#include <QImage>
#include <QString>

#include "BenchDesktop.h"
#include "platform/PictureBox.h"
#include "window/JigsawWindow.h"

// What the benchmarks share: a large "photograph" made here (no download), the
// game dealing it at 12 x 12 pieces at Fit Screen on a 1920 x 1080 screen, and
// the photograph kept as a JPEG file.
namespace bench {

// 6000 x 4000 pixels of smooth colour with fine detail and grain, so that a
// JPEG of it is about as hard to decode as a camera's.
QImage Photograph();

// The photograph as a JPEG in a temporary folder that lasts as long as the process.
const QString& PhotographFile();

// A shown game window at 12 x 12 pieces at Fit Screen on a 1920 x 1080 screen,
// holding the photograph (set straight into the source box).
window::JigsawWindow& BigGame();

// The same game, holding the photograph loaded from PhotographFile() with the
// Load Picture command.
window::JigsawWindow& LoadedGame();

// Another such game at Normal scale, on a screen of BigScreen pixels so that
// the photograph opens at Normal: its board is as large as the photograph.
window::JigsawWindow& LoadedGameAtNormal();
inline constexpr QSize BigScreen{7000, 5000};

// The desktop the games above run on.
BenchDesktop& Desktop();

// Loads a picture file as the Load Picture command does once the dialog has
// given it the file; false when it cannot be read.
bool LoadPictureFile(window::JigsawWindow& w, const QString& file);

// Closes the windows above, while the application still runs.
void CloseGames();

// Lets the window system deliver what is pending: paints, and flushing them to
// the screen.
void Settle();

// The board's inner area in the window's device pixels.
QSize BoardDevicePixels(const window::JigsawWindow& w);

}  // namespace bench
