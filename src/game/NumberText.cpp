/*
 * Writes whole numbers as decimal text; zero takes the blank too, " 0".
 */
#include "game/NumberText.h"

namespace game {

std::string SignedText(long value) {
    if (value < 0) return std::to_string(value);
    return " " + std::to_string(value);
}

std::string PlainText(long value) { return std::to_string(value); }

}  // namespace game
