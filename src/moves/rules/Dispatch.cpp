/*
 * Decides from plain values what a mouse event on the board means, without touching the window or
 * the puzzle state.
 */
#include "moves/rules/Dispatch.h"

namespace moves {

namespace {
constexpr int LeftButton = 1;
constexpr int RightButton = 2;
}  // namespace

PressAction DispatchPress(board::Integer outOfPlace, bool insideBoard, int button, int shift,
                          bool dragMode) {
    if (outOfPlace == 0 || !insideBoard) return PressAction::Nothing;
    // With Alt held too, shift is 4 or more: 5 fails here, and the next test gives Nothing.
    if (button == RightButton && shift >= 1 && shift <= 3) return PressAction::Assist;
    if (button != LeftButton || shift != 0) return PressAction::Nothing;
    return dragMode ? PressAction::Lift : PressAction::SwapClick;
}

bool InsideBoard(board::Single x, board::Single y, board::Single scaleWidth,
                 board::Single scaleHeight) {
    return x >= 0 && y >= 0 && x < scaleWidth && y < scaleHeight;
}

bool DragEventApplies(board::Integer outOfPlace, int button, bool swapMode, bool dragging) {
    // A button of 0 passes, and so does 3, left and right together.
    return outOfPlace != 0 && button != RightButton && !swapMode && dragging;
}

}  // namespace moves
