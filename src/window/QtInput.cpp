/*
 * Translates keys, modifiers and mouse buttons from Qt to the game, and key chords back to Qt. One
 * table of named keys serves both directions, searched by its Qt side in KeyFromQt and by its game
 * side in KeySequenceOf. Letters and digits stay out of the table and pass through as character
 * codes.
 */
#include "window/QtInput.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <array>
#include <utility>

namespace window {
namespace {

using game::Key;

// The keys with a name of their own; letters and digits are their characters.
constexpr std::array<std::pair<Qt::Key, Key>, 10> Named = {{
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
}};

bool LetterOrDigit(int key) { return (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9); }

}  // namespace

// Expects the bare key code: with modifier bits mixed in, it matches neither the table nor the
// ranges and gives None.
Key KeyFromQt(int qtKey) {
    for (const auto& [qt, key] : Named)
        if (qt == qtKey) return key;
    // Qt's codes for letters and digits are their capitals' characters.
    return LetterOrDigit(qtKey) ? game::Letter(static_cast<char>(qtKey)) : Key::None;
}

// Other modifiers, such as Meta or the keypad flag, are dropped.
game::Modifiers ModifiersFromQt(Qt::KeyboardModifiers modifiers) {
    game::Modifiers m;
    if (modifiers & Qt::ShiftModifier) m = m | game::Modifier::Shift;
    if (modifiers & Qt::ControlModifier) m = m | game::Modifier::Ctrl;
    if (modifiers & Qt::AltModifier) m = m | game::Modifier::Alt;
    return m;
}

game::MouseButton ButtonFromQt(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return game::MouseButton::Left;
        case Qt::RightButton: return game::MouseButton::Right;
        case Qt::MiddleButton: return game::MouseButton::Middle;
        default: return game::MouseButton::None;
    }
}

// Tests only the three buttons the game tells apart, so a held side button adds nothing.
game::MouseButtons ButtonsFromQt(Qt::MouseButtons buttons) {
    game::MouseButtons held;
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (buttons & b) held = held | ButtonFromQt(b);
    return held;
}

QKeySequence KeySequenceOf(const game::KeyChord& chord) {
    int key = 0;
    // Two Qt keys map to Enter, and the first match wins: Return stands before Enter in the table,
    // so a chord on Enter becomes Qt::Key_Return.
    for (const auto& [qt, named] : Named)
        if (named == chord.key) {
            key = qt;
            break;
        }
    const auto character = static_cast<int>(chord.key);
    // Zero means that the table had no match. The game's letters and digits have their character
    // as value, so 'A' (65) is Qt::Key_A as it stands.
    if (!key && LetterOrDigit(character)) key = character;
    if (!key) return {};
    Qt::KeyboardModifiers modifiers;
    if (chord.modifiers.Has(game::Modifier::Shift)) modifiers |= Qt::ShiftModifier;
    if (chord.modifiers.Has(game::Modifier::Ctrl)) modifiers |= Qt::ControlModifier;
    if (chord.modifiers.Has(game::Modifier::Alt)) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

bool FromFinger(const QMouseEvent& event) {
    // The device pointer is tested before its type is read through it.
    return event.source() == Qt::MouseEventSynthesizedByQt && event.pointingDevice() &&
           event.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
}

}  // namespace window
