#include "game/Texts.h"

#include "game/NumberText.h"

namespace game {

std::string CaptionText(const std::string& contactLine, const std::string& pictureName,
                        int piecesPerSide, bool dragMode) {
    const std::string n = PlainText(piecesPerSide);
    return contactLine + " - " + pictureName + " - " + n + " x " + n + " - " +
           (dragMode ? "Drag Mode" : "Swap Mode");
}

std::string ProgressText(bool showCount, int outOfPlace) {
    if (!showCount) return Greeting;
    return SignedText(outOfPlace) + " pieces are out of place.";
}

std::string PictureNotOpenedText(const std::string& fileName) {
    return "Sorry, the picture \"" + fileName + "\" could not be opened.";
}

}  // namespace game
