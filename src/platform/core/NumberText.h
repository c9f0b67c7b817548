#pragma once

#include <string>

namespace platform {

// Decimal text with the sign position kept: " 7" for 7, "-7" for -7.
std::string Str(long value);

// Decimal text without the sign position: "7".
std::string CStr(long value);

}  // namespace platform
