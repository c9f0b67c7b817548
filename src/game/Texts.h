#pragma once

#include <string>

namespace game {

// The program's own words.

// The window caption: "<contact> - <picture> - 3 x 3 - Drag Mode".
std::string CaptionText(const std::string& contactLine, const std::string& pictureName,
                        int piecesPerSide, bool dragMode);

// The progress line: the greeting, or " N pieces are out of place." while the
// player has asked to see the count (Status > Show).
std::string ProgressText(bool showCount, int outOfPlace);

inline const std::string Greeting = "Here's your puzzle to solve!";
// Followed by the maker's line, after Condition > Unscrambled.
inline const std::string DonationPrefix = "Donations are appreciated ";
// After the player declines the same picture again.
inline const std::string ChooseAnotherPictureText = "Choose another picture.";

// The completion questions on the question bar, and its answers.
inline const std::string AnotherPuzzleQuestion = "Congratulations!  Do another puzzle?";
inline const std::string SamePictureQuestion = "Do the same picture again?";
inline const std::string YesAnswer = "Yes";
inline const std::string NoAnswer = "No";

// When the picture the program was started with (`jigsaw FILE`) cannot be
// opened: the game starts with its built-in picture and says so, naming the
// file without its folder.
std::string PictureNotOpenedText(const std::string& fileName);

// The caption of the program's message boxes and its name in a print queue.
inline const std::string ProgramTitle = "Jigsaw";

}  // namespace game
