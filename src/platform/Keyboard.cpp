#include "platform/Keyboard.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// The keys with a code of their own; letters and digits are their characters.
constexpr std::array<std::pair<int, int>, 10> Named = {{
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
}};

bool LetterOrDigit(int key) { return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9); }

}  // namespace

int KeyCode(int qtKey) {
    for (const auto& [qt, code] : Named)
        if (qt == qtKey) return code;
    // Qt's codes for letters and digits are their capitals' characters.
    return LetterOrDigit(qtKey) ? qtKey : 0;
}

QKeySequence KeySequence(int keyCode, int shift) {
    int key = 0;
    for (const auto& [qt, code] : Named)
        if (code == keyCode) {
            key = qt;
            break;
        }
    if (!key && LetterOrDigit(keyCode)) key = keyCode;
    if (!key) return {};
    Qt::KeyboardModifiers modifiers;
    if (shift & 1) modifiers |= Qt::ShiftModifier;
    if (shift & 2) modifiers |= Qt::ControlModifier;
    if (shift & 4) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

}  // namespace platform
