#pragma once

#include <string>

namespace game {

// Decimal text that keeps a place for the sign: " 7" for 7, "-7" for -7. The
// progress line and the saved-game file write numbers this way.
std::string SignedText(long value);

// Decimal text with no sign place: "7". The caption writes numbers this way.
std::string PlainText(long value);

}  // namespace game
