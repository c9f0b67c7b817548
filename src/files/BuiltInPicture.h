#pragma once

#include <QImage>
#include <QString>

namespace files {

// The photograph the game starts with, built into the program.
QImage BuiltInPicture();

// Its name in the caption.
inline const char* const BuiltInPictureName = "Squirrel";

// The file the game says the built-in picture came from: "Squirrel.jpg" in the
// program's folder. A saved game names it; restoring such a game where no file
// lies there uses the built-in picture.
QString BuiltInPicturePath(const QString& programFolder);

}  // namespace files
