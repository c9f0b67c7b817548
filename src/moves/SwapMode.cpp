// Swap Mode: a click selects a piece, a click on another cell swaps the two,
// and a click on the selected piece cancels. Also the Mode menu.
#include "board/rules/Geometry.h"
#include "moves/MouseHandlers.h"
#include "window/JigsawWindow.h"

namespace moves {

void MouseHandlers::SwapModeClick(float x, float y) {
    board::PuzzleState& s = w_.S;
    PutDownLiftedPiece();  // a drag left over from Drag Mode must not outlive a change made here
    const auto cell = static_cast<board::Integer>(
        board::CellAt(x, y, s.SOS, w_.Picture2->ScaleWidth(), w_.Picture2->ScaleHeight()));
    if (s.AwaitingPick) {
        s.FromCell = cell;
        s.FromPiece = s.Board[s.FromCell];
        ShowFloatingPiece();
        s.AwaitingPick = false;
        return;
    }
    s.ToCell = cell;
    if (s.ToCell == s.FromCell) {
        w_.Picture3->SetVisible(false);
        s.AwaitingPick = true;
        return;
    }
    ExchangeFromCell(s, s.ToCell, Painter());
    w_.Picture3->SetVisible(false);
    w_.ReportProgress();
    w_.CheckSolved();
}

void MouseHandlers::Picture3_MouseDown() {
    if (!w_.mnuSwapMode->Checked()) return;
    w_.Picture3->SetVisible(false);
    w_.S.AwaitingPick = true;
}

void MouseHandlers::mnuDragMode_Click() {
    w_.mnuDragMode->SetChecked(!w_.mnuDragMode->Checked());
    w_.mnuSwapMode->SetChecked(!w_.mnuDragMode->Checked());
    w_.UpdateCaption();
    w_.Picture3->SetVisible(false);
}

void MouseHandlers::mnuSwapMode_Click() {
    w_.mnuSwapMode->SetChecked(!w_.mnuSwapMode->Checked());
    w_.mnuDragMode->SetChecked(!w_.mnuSwapMode->Checked());
    w_.UpdateCaption();
    w_.Picture3->SetVisible(false);
}

}  // namespace moves
