#pragma once

#include "board/rules/PuzzleState.h"

namespace moves {

// What a press on the board does.
enum class PressAction {
    Nothing,    // a solved board, a press outside the board's inner area, or keys and buttons that mean nothing
    Assist,     // right button with Shift, Ctrl or both: put pieces home, in either mode
    Lift,       // plain left press in Drag Mode: pick the piece up
    SwapClick,  // plain left press in Swap Mode: select, swap or cancel
};

// button: the button pressed (1 left, 2 right, 4 middle); shift: the keys held
// (1 Shift, 2 Ctrl, 4 Alt). The first test that holds decides: a solved board
// ignores the mouse, then the assists come before the plain left press.
PressAction DispatchPress(board::Integer outOfPlace, bool insideBoard, int button, int shift,
                          bool dragMode);

// A press counts only inside the board's inner area; the border around it is
// not a cell of the board.
bool InsideBoard(board::Single x, board::Single y, board::Single scaleWidth,
                 board::Single scaleHeight);

// Whether a move or a release on the board carries on a drag: not on a solved
// board, not with the right button alone (a right release leaves the drag
// going), not in Swap Mode, and only while a piece is lifted.
bool DragEventApplies(board::Integer outOfPlace, int button, bool swapMode, bool dragging);

}  // namespace moves
