#pragma once

#include "board/rules/PuzzleState.h"
#include "moves/rules/Exchange.h"

namespace window {
class JigsawWindow;
}

namespace moves {

// Moving pieces with the mouse: the board's press, move and release, the press
// on the floating piece, the two items of the Mode menu and the placement
// assists of the right button. Works on the window's puzzle state and boxes;
// the decisions themselves live in moves/rules.
//
// A drag ends without a drop whenever the board is rebuilt or an assist or a
// Swap Mode click runs, so a later release can never drop a piece that no
// longer lies where it was lifted.
class MouseHandlers {
public:
    explicit MouseHandlers(window::JigsawWindow& window);

    void Picture2_MouseDown(int button, int shift, float x, float y);
    void Picture2_MouseMove(int button, int shift, float x, float y);
    void Picture2_MouseUp(int button, int shift, float x, float y);
    void Picture3_MouseDown();
    void mnuDragMode_Click();
    void mnuSwapMode_Click();

    // Shift 1 sends the clicked piece home, 2 fetches the clicked cell's own
    // piece, 3 does both; (x, y) is a point inside the board.
    void ApplyAssist(int shift, float x, float y);

    // Ends a drag in progress without dropping: the floating piece is hidden
    // and the board stays as it is (for a board about to be rebuilt). Does
    // nothing when no piece is lifted: a Swap Mode selection keeps its copy.
    void EndDrag();

private:
    // Ends a drag in progress, painting the lifted cell's piece back over
    // the mark of the vacated cell.
    void PutDownLiftedPiece();
    void Lift(float x, float y);
    void Follow(float x, float y);
    void Drop();
    void SwapModeClick(float x, float y);
    // Copies FromPiece into the floating box and lays it over FromCell.
    void ShowFloatingPiece();
    // FromPiece goes to toCell and its piece to FromCell; then the progress
    // line and the completion check.
    void ExchangeAndCheck(board::Integer toCell);
    PaintPieceFn Painter();

    window::JigsawWindow& w_;
};

}  // namespace moves
