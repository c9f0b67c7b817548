/*
 * Cuts the title at its last dot: "a.b.jpg" gives "a.b".
 */
#include "files/rules/PictureName.h"

namespace files {

std::string PictureNameFromTitle(const std::string& fileTitle) {
    const std::size_t dot = fileTitle.rfind('.');
    if (dot == std::string::npos) return fileTitle;
    return fileTitle.substr(0, dot);
}

}  // namespace files
