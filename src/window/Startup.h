#pragma once

#include <QString>
#include <optional>

namespace window {

class JigsawWindow;

// How the program brings its window up, in two steps around whatever else
// start-up does (a --screenshot takes its picture between them).

// Before the window is shown: it is centred on the screen, with the built-in
// picture or, given `pictureFile` (`jigsaw FILE`), with that picture, dealt in
// 3 x 3 pieces and laid out as a loaded picture is (at Fit Screen when it is
// too big for the screen); the open dialog then starts on that file. Gives
// the words for the player when the file cannot be opened as a picture, and
// the built-in picture stays; empty otherwise.
QString PrepareStart(JigsawWindow& w, const std::optional<QString>& pictureFile);

// Shows the window, and over it, when `trouble` holds words for the player, a
// message box with them that waits for OK.
void ShowStart(JigsawWindow& w, const QString& trouble);

}  // namespace window
