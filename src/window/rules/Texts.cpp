/*
 * Builds the caption and the progress line as plain strings from the values passed in.
 */
#include "window/rules/Texts.h"

#include "platform/core/NumberText.h"

namespace window {

std::string CaptionText(const std::string& contactLine, const std::string& pictureName, int sos,
                        bool dragMode) {
    const std::string n = platform::CStr(sos);
    return contactLine + " - " + pictureName + " - " + n + " x " + n + " - " +
           (dragMode ? "Drag Mode" : "Swap Mode");
}

std::string ProgressText(bool counting, int outOfPlace) {
    // While not counting, outOfPlace is ignored, so its value does not matter then.
    if (!counting) return Greeting;
    return platform::Str(outOfPlace) + " pieces are out of place.";
}

}  // namespace window
