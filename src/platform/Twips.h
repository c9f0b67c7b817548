#pragma once

// Every length on the window, the boxes, the screen and the printer is kept in
// twips (1/1440 inch). A logical pixel is 15 twips.
namespace platform {

inline constexpr int TwipsPerPixel = 15;

constexpr double TwipsToPixels(double twips) { return twips / TwipsPerPixel; }
constexpr double PixelsToTwips(double pixels) { return pixels * TwipsPerPixel; }

}  // namespace platform
