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

}  // namespace game
