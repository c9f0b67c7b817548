#pragma once

#include <cstddef>
#include <string>

#include "game/Translatable.h"

namespace files {

// When a picture was pasted, on the player's own clock.
struct LocalTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

// The file a pasted picture is kept in: "Pasted picture 2025-03-07 16.42.05.png",
// from the time of the paste, which sorts by date in any file manager and names
// the puzzle in the caption ("Pasted picture 2025-03-07 16.42.05"). The time is
// written with dots, as a ":" is refused by many file systems. A file of that
// name may already be there (two pastes in one second); the `copy`-th one is
// then "... 16.42.05 (2).png", "(3)", and so on.
// The name's first words are given in the player's language: PastedPictureWords
// translated in the context "files".
inline constexpr const char* PastedPictureWords = QT_TRANSLATE_NOOP("files", "Pasted picture");
std::string PastedPictureFileName(const LocalTime& at, int copy = 1,
                                  const std::string& words = PastedPictureWords);

}  // namespace files
