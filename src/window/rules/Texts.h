#pragma once

#include <string>

namespace window {

// "<contact> - <picture> - 3 x 3 - Drag Mode"
std::string CaptionText(const std::string& contactLine, const std::string& pictureName, int sos,
                        bool dragMode);

// The progress line: the greeting, or " N pieces are out of place." when counting.
std::string ProgressText(bool counting, int outOfPlace);

inline const std::string Greeting = "Here's your puzzle to solve!";
inline const std::string DonationPrefix = "Donations are appreciated ";

}  // namespace window
