#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Board.h"

namespace files {

// One saved game: the picture's path and name, and the pieces where they lay.
//
// The file holds, line by line: the picture's path, its name, the pieces per
// side n, then the piece lying in each cell, row by row; the file counts cells
// and pieces from 1 (1..n x n), where the game counts from 0. Text lines are
// the characters exactly; number lines are the sign place (a space), the
// digits, a space. Every line ends with CR LF. Texts are kept as UTF-8 here.
struct SavedGame {
    std::string PicturePath;
    std::string PictureName;
    game::Board Pieces;

    bool operator==(const SavedGame&) const = default;
};

// The saved-game file name, in the program's folder.
inline constexpr std::string_view SavedGameFileName = "Jigsaw.cfg";

// How much of a saved-game file is read; a real one is a few kilobytes, and what
// follows the last piece is never looked at.
inline constexpr std::size_t SavedGameReadLimit = 1 << 20;

// The exact bytes of the file for a game. Gives nothing for a game that could not
// be read back as it is: a text holding a line end.
std::optional<std::string> SavedGameBytes(const SavedGame& game);

// Reads a saved-game file. Gives nothing unless the whole game is there and sound.
//
// - Lines 1 and 2 are read whole, spaces kept, up to a line end: CR LF, LF or CR.
//   They are UTF-8, or, when they are not valid UTF-8 (a file written on Windows
//   in its one-byte code page), Latin-1.
// - Then the pieces per side and the pieces are read as number fields: leading spaces and line
//   ends are skipped, the field runs to the next space, comma, line end or the
//   end of the file, and must be a whole number (digits, an optional sign) within
//   16 bits. After a field, spaces and one comma are passed over, so "3 , 1" is
//   two fields but "3,,1" holds an empty one.
// - The pieces per side must be 2..12 and the pieces each of 1..n x n once (in the file's numbering).
// - Whatever follows the last piece is ignored.
std::optional<SavedGame> ParseSavedGame(std::string_view bytes);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// values beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The Latin-1 bytes as UTF-8.
std::string Latin1ToUtf8(std::string_view bytes);

}  // namespace files
