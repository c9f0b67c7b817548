#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace files {

// The photograph the game starts with, built into the program.
QImage BuiltInPicture();

// Its name in the caption, as the game keeps it (and a saved game names it).
inline const char* const BuiltInPictureName = QT_TRANSLATE_NOOP("files", "Squirrel");

// A picture's name as the player sees it (the caption, the print queue): the
// built-in picture's in the player's language, any other as it is.
QString ShownPictureName(const std::string& name);

// The file the game says the built-in picture came from: "Squirrel.jpg" in the
// program's folder. A saved game names it; restoring such a game where no file
// lies there uses the built-in picture.
QString BuiltInPicturePath(const QString& programFolder);

}  // namespace files
