/*
 * Puts together the lines the player reads, from fixed patterns and numbers written by PlainText.
 * FillPattern serves the numbered places; ProgressText fills its %n itself.
 */
#include "game/Texts.h"

#include <vector>

#include "game/NumberText.h"

namespace game {

std::string FillPattern(const std::string& pattern, std::initializer_list<std::string> texts) {
    const std::vector<std::string> with(texts);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A %3 with only two texts given stays as written. Inserted text is not scanned again, so
        // a file name containing %1 comes out unchanged.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < with.size()) {
            out += with[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string CaptionText(const std::string& contactLine, const std::string& pictureName,
                        int piecesPerSide, const std::string& modeName) {
    const std::string n = PlainText(piecesPerSide);
    return contactLine + " - " + pictureName + " - " + n + " x " + n + " - " + modeName;
}

std::string CaptionText(const std::string& contactLine, const std::string& pictureName,
                        int piecesPerSide, bool dragMode) {
    // The std::string must be made here: a bare const char* converts to bool more readily, and
    // this overload would call itself without end.
    return CaptionText(contactLine, pictureName, piecesPerSide, std::string(dragMode ? DragModeName : SwapModeName));
}

std::string ProgressText(bool showCount, int outOfPlace) {
    if (!showCount) return Greeting;
    // The count is never below 0; its blank is the pattern's own.
    std::string text = OutOfPlacePattern;
    // The pattern must contain %n, or find gives npos and replace throws.
    text.replace(text.find("%n"), 2, PlainText(outOfPlace));
    return text;
}

std::string CellDescription(int row, int column, bool home) {
    return FillPattern(home ? CellInPlacePattern : CellOutOfPlacePattern, {PlainText(row), PlainText(column)});
}

std::string PictureNotOpenedText(const std::string& fileName) {
    return FillPattern(PictureNotOpenedPattern, {fileName});
}

}  // namespace game
