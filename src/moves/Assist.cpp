// The placement assists of the right button, in either mode.
#include "board/rules/Geometry.h"
#include "moves/MouseHandlers.h"
#include "window/JigsawWindow.h"

namespace moves {

void MouseHandlers::ApplyAssist(int shift, float x, float y) {
    board::PuzzleState& s = w_.S;
    PutDownLiftedPiece();  // the lifted piece may be about to move: put the drag down first
    const auto cell = static_cast<board::Integer>(
        board::CellAt(x, y, s.SOS, w_.Picture2->ScaleWidth(), w_.Picture2->ScaleHeight()));
    AssistExchanges(s, shift, cell, Painter());
    w_.ReportProgress();
    w_.CheckSolved();
}

}  // namespace moves
