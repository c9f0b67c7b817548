#include "game/Controls.h"

namespace game {

BoardAction ActionForPress(int button, int keys) {
    if (button == RightButton) {
        switch (keys) {
            case ShiftKey: return BoardAction::SendHome;
            case CtrlKey: return BoardAction::Fetch;
            case ShiftKey | CtrlKey: return BoardAction::SendHomeAndFetch;
            default: return BoardAction::Nothing;
        }
    }
    if (button == LeftButton && keys == 0) return BoardAction::Take;
    return BoardAction::Nothing;
}

bool CarriesDrag(int buttons) { return buttons != RightButton; }

const std::vector<KeyBinding>& KeyTable() {
    using K = KeyAction;
    using W = KeyWhen;
    static const std::vector<KeyBinding> table = {
        {LeftKey, 0, W::Playing, {K::MoveCursor, -1, 0}},
        {RightKey, 0, W::Playing, {K::MoveCursor, 1, 0}},
        {UpKey, 0, W::Playing, {K::MoveCursor, 0, -1}},
        {DownKey, 0, W::Playing, {K::MoveCursor, 0, 1}},
        {HomeKey, 0, W::Playing, {K::RowStart}},
        {EndKey, 0, W::Playing, {K::RowEnd}},
        {SpaceKey, 0, W::Playing, {K::Take}},
        {EnterKey, 0, W::Playing, {K::Take}},
        {EscapeKey, 0, W::Playing, {K::PutBack}},
        // The assists, as Shift, Ctrl or both with the right button.
        {EnterKey, ShiftKey, W::Playing, {K::SendHome}},
        {EnterKey, CtrlKey, W::Playing, {K::Fetch}},
        {EnterKey, ShiftKey | CtrlKey, W::Playing, {K::SendHomeAndFetch}},
        {ZKey, CtrlKey, W::Always, {K::Undo}},
        {ZKey, CtrlKey | ShiftKey, W::Always, {K::Redo}},
        {YKey, CtrlKey, W::Always, {K::Redo}},
        // A look at the whole picture, from the board or from that window.
        {IKey, CtrlKey, W::Always, {K::WholePicture}},
        // The question bar: Y or N, a capital too, and Enter for Yes.
        {YKey, 0, W::Asked, {K::AnswerYes}},
        {YKey, ShiftKey, W::Asked, {K::AnswerYes}},
        {NKey, 0, W::Asked, {K::AnswerNo}},
        {NKey, ShiftKey, W::Asked, {K::AnswerNo}},
        {EnterKey, 0, W::Asked, {K::AnswerYes}},
    };
    return table;
}

KeyCommand ActionForKey(int key, int keys, bool playing, bool asked) {
    for (const KeyBinding& b : KeyTable()) {
        if (b.key != key || b.keys != keys) continue;
        const bool applies = b.when == KeyWhen::Always || (b.when == KeyWhen::Playing && playing) ||
                             (b.when == KeyWhen::Asked && asked);
        if (applies) return b.command;
    }
    return {};
}

std::vector<std::pair<int, int>> KeysFor(KeyAction action) {
    std::vector<std::pair<int, int>> keys;
    for (const KeyBinding& b : KeyTable())
        if (b.command.action == action) keys.emplace_back(b.key, b.keys);
    return keys;
}

bool RepeatsWhenHeld(KeyAction action) {
    switch (action) {
        case KeyAction::MoveCursor:
        case KeyAction::RowStart:
        case KeyAction::RowEnd:
        case KeyAction::Undo:
        case KeyAction::Redo: return true;
        default: return false;
    }
}

}  // namespace game
