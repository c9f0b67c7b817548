/*
 * Turns mouse presses and keys into game actions by looking them up in two fixed tables. A row
 * matches only when its modifiers are exactly those held, and the first row that fits wins.
 * KeysFor reads the key table the other way, from an action to its keys.
 */
#include "game/Controls.h"

namespace game {

const std::vector<MouseBinding>& MouseTable() {
    using A = BoardAction;
    using enum Modifier;
    // Built once, at the first call, so the reference handed out stays good for later calls.
    static const std::vector<MouseBinding> table = {
        {MouseButton::Left, {}, A::Take},
        {MouseButton::Right, Shift, A::SendHome},
        {MouseButton::Right, Ctrl, A::Fetch},
        {MouseButton::Right, Shift | Ctrl, A::SendHomeAndFetch},
    };
    return table;
}

BoardAction ActionForPress(MouseButton button, Modifiers modifiers) {
    for (const MouseBinding& b : MouseTable())
        if (b.button == button && b.modifiers == modifiers) return b.action;
    return BoardAction::Nothing;
}

// Compares the whole set: left and right together carry the drag on, and so does an empty set.
bool CarriesDrag(MouseButtons buttons) { return buttons != MouseButton::Right; }

const std::vector<KeyBinding>& KeyTable() {
    using K = KeyAction;
    using W = KeyWhen;
    using enum Modifier;
    constexpr Modifiers none;
    // The order of rows matters to KeysFor: Space comes before Enter for Take, and Ctrl+Shift+Z
    // before Ctrl+Y for Redo. Plain Enter has two rows, told apart by when they apply.
    static const std::vector<KeyBinding> table = {
        {Key::Left, none, W::Playing, {K::MoveCursor, -1, 0}},
        {Key::Right, none, W::Playing, {K::MoveCursor, 1, 0}},
        {Key::Up, none, W::Playing, {K::MoveCursor, 0, -1}},
        {Key::Down, none, W::Playing, {K::MoveCursor, 0, 1}},
        {Key::Home, none, W::Playing, {K::RowStart}},
        {Key::End, none, W::Playing, {K::RowEnd}},
        {Key::Space, none, W::Playing, {K::Take}},
        {Key::Enter, none, W::Playing, {K::Take}},
        {Key::Escape, none, W::Playing, {K::PutBack}},
        // The assists, as Shift, Ctrl or both with the right button.
        {Key::Enter, Shift, W::Playing, {K::SendHome}},
        {Key::Enter, Ctrl, W::Playing, {K::Fetch}},
        {Key::Enter, Shift | Ctrl, W::Playing, {K::SendHomeAndFetch}},
        {Letter('Z'), Ctrl, W::Always, {K::Undo}},
        {Letter('Z'), Ctrl | Shift, W::Always, {K::Redo}},
        {Letter('Y'), Ctrl, W::Always, {K::Redo}},
        // A look at the whole picture, from the board or from that window.
        {Letter('I'), Ctrl, W::Always, {K::WholePicture}},
        // The question bar: Y or N, a capital too, and Enter for Yes.
        {Letter('Y'), none, W::Asked, {K::AnswerYes}},
        {Letter('Y'), Shift, W::Asked, {K::AnswerYes}},
        {Letter('N'), none, W::Asked, {K::AnswerNo}},
        {Letter('N'), Shift, W::Asked, {K::AnswerNo}},
        {Key::Enter, none, W::Asked, {K::AnswerYes}},
    };
    return table;
}

KeyCommand ActionForKey(Key key, Modifiers modifiers, bool playing, bool asked) {
    for (const KeyBinding& b : KeyTable()) {
        if (b.key != key || b.modifiers != modifiers) continue;
        // A row that does not apply now must not end the search: with only asked set, plain Enter
        // passes over its Take row and reaches AnswerYes. With both flags set, Take would win.
        const bool applies = b.when == KeyWhen::Always || (b.when == KeyWhen::Playing && playing) ||
                             (b.when == KeyWhen::Asked && asked);
        if (applies) return b.command;
    }
    return {};
}

std::vector<KeyChord> KeysFor(KeyAction action) {
    std::vector<KeyChord> keys;
    // Rows count whatever their KeyWhen, so AnswerYes gives Y, Shift+Y and Enter.
    for (const KeyBinding& b : KeyTable())
        if (b.command.action == action) keys.push_back({b.key, b.modifiers});
    return keys;
}

bool RepeatsWhenHeld(KeyAction action) {
    switch (action) {
        case KeyAction::MoveCursor:
        case KeyAction::RowStart:
        case KeyAction::RowEnd:
        case KeyAction::Undo:
        case KeyAction::Redo: return true;
        // An action added to KeyAction does not repeat until it is listed above.
        default: return false;
    }
}

}  // namespace game
