#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace window {

class JigsawWindow;

// How the program brings its window up.
//
// The window is centred on the screen with the built-in picture and shown at
// once. Given `pictureFile` (`jigsaw FILE`), that picture is read meanwhile,
// beside the window, then dealt in 3 x 3 pieces and laid out as a loaded
// picture is (at Fit Screen when it is too big for the screen), and the window
// is placed again for its size; the open dialog then starts on that file.
// `started` runs on the window's thread once the window holds its first
// picture: with no words, or with the words for the player when the file could
// not be opened as a picture (the built-in picture then stays). It never runs
// before Start has returned.
void Start(JigsawWindow& w, const std::optional<QString>& pictureFile,
           std::function<void(const QString& trouble)> started);

// A message box over the window with the words, waiting for OK.
void TellTrouble(JigsawWindow& w, const QString& trouble);

}  // namespace window
