#pragma once

#include <initializer_list>
#include <string>

#include "game/Translatable.h"

// The program's own words are written here in English and marked for the
// translators' tools; the window shows them in the player's language
// (QCoreApplication::translate with the context "game").

namespace game {

// The context the window translates every text of this file in.
inline constexpr const char* TextContext = "game";

// The window caption: "<contact> - <picture> - 3 x 3 - Drag Mode". The mode's
// name is given in the words to show (DragModeName or SwapModeName, translated).
inline constexpr const char* DragModeName = QT_TRANSLATE_NOOP("game", "Drag Mode");
inline constexpr const char* SwapModeName = QT_TRANSLATE_NOOP("game", "Swap Mode");
std::string CaptionText(const std::string& contactLine, const std::string& pictureName,
                        int piecesPerSide, const std::string& modeName);
std::string CaptionText(const std::string& contactLine, const std::string& pictureName,
                        int piecesPerSide, bool dragMode);

// The progress line: the greeting, or " N pieces are out of place." while the
// player has asked to see the count (Status > Show). %n is the count, written
// with one blank before it (the place of a sign).
inline constexpr const char* OutOfPlacePattern = QT_TRANSLATE_N_NOOP("game", " %n pieces are out of place.");
std::string ProgressText(bool showCount, int outOfPlace);

inline constexpr const char* Greeting = QT_TRANSLATE_NOOP("game", "Here's your puzzle to solve!");
// Followed by the maker's line, after Condition > Unscrambled.
inline constexpr const char* DonationPrefix = QT_TRANSLATE_NOOP("game", "Donations are appreciated ");
// After the player declines the same picture again.
inline constexpr const char* ChooseAnotherPictureText = QT_TRANSLATE_NOOP("game", "Choose another picture.");

// The completion questions on the question bar, and its answers.
inline constexpr const char* AnotherPuzzleQuestion =
    QT_TRANSLATE_NOOP("game", "Congratulations!  Do another puzzle?");
inline constexpr const char* SamePictureQuestion = QT_TRANSLATE_NOOP("game", "Do the same picture again?");
inline constexpr const char* YesAnswer = QT_TRANSLATE_NOOP("game", "Yes");
inline constexpr const char* NoAnswer = QT_TRANSLATE_NOOP("game", "No");

// A cell of the board as a screen reader says it: "Row 2, column 3: in place"
// (or ": out of place"), rows and columns counted from 1 (%1 the row, %2 the
// column).
inline constexpr const char* CellInPlacePattern = QT_TRANSLATE_NOOP("game", "Row %1, column %2: in place");
inline constexpr const char* CellOutOfPlacePattern =
    QT_TRANSLATE_NOOP("game", "Row %1, column %2: out of place");
std::string CellDescription(int row, int column, bool home);

// When the picture the program was started with (`jigsaw FILE`) cannot be
// opened: the game starts with its built-in picture and says so, naming the
// file (%1) without its folder.
inline constexpr const char* PictureNotOpenedPattern =
    QT_TRANSLATE_NOOP("game", "Sorry, the picture \"%1\" could not be opened.");
std::string PictureNotOpenedText(const std::string& fileName);

// The caption of the program's message boxes and its name in a print queue.
inline constexpr const char* ProgramTitle = QT_TRANSLATE_NOOP("game", "Jigsaw");

// The pattern with %1, %2, ... (each up to %9) replaced by the texts given.
std::string FillPattern(const std::string& pattern, std::initializer_list<std::string> texts);

}  // namespace game
