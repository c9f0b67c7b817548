#pragma once

#include <QImage>
#include <functional>

namespace files {

// What is done with a picture read beside the window before it is put in play,
// so that the window has less to do then: the window gets the board's resized
// copy made there. Asked on the window's thread when the reading starts, for a
// picture to be cut into this many pieces a side; what it gives takes what it
// needs by value and runs on the reading's thread.
using ReadyPicture = std::function<void(const QImage& picture)>;
using ReadyPictureFor = std::function<ReadyPicture(int piecesPerSide)>;

}  // namespace files
