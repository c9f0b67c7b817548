/*
 * Turns integers into decimal text, with a space standing where a minus sign would.
 */
#include "platform/core/NumberText.h"

namespace platform {

std::string Str(long value) {
    if (value < 0) return std::to_string(value);
    return " " + std::to_string(value);
}

std::string CStr(long value) { return std::to_string(value); }

}  // namespace platform
