#pragma once

#include <string>

namespace files {

// The name a picture goes by in the caption: the file's title (its name without
// the folder) up to, not including, its last ".". A title without a "." is
// the name as it stands; ".jpg" gives an empty name.
std::string PictureNameFromTitle(const std::string& fileTitle);

}  // namespace files
