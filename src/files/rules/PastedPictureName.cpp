/*
 * Joins the caller's words, a zero-padded date and time and, from the second copy on, a bracketed
 * number; the numbers are written as given, without a range check.
 */
#include "files/rules/PastedPictureName.h"

namespace files {
namespace {

// The number with leading zeros up to `digits` digits.
std::string Padded(int number, std::size_t digits) {
    std::string text = std::to_string(number);
    // Pads but does not cut: 7 becomes "07", while 12345 keeps its five digits.
    if (text.size() < digits) text.insert(0, digits - text.size(), '0');
    return text;
}

}  // namespace

std::string PastedPictureFileName(const LocalTime& at, int copy, const std::string& words) {
    std::string name = words + " " + Padded(at.year, 4) + "-" + Padded(at.month, 2) + "-" +
                       Padded(at.day, 2) + " " + Padded(at.hour, 2) + "." + Padded(at.minute, 2) +
                       "." + Padded(at.second, 2);
    if (copy > 1) name += " (" + std::to_string(copy) + ")";
    return name + ".png";
}

}  // namespace files
