/*
 * Routes the board's mouse events to the drag, swap and assist steps. A press goes through
 * DispatchPress, which picks one action; moves and releases must pass DragEventApplies before they
 * reach Follow or Drop. The handlers hold only the window reference: the lifted cell, its piece
 * and the grab offsets stay in w_.S between events.
 */
#include "moves/MouseHandlers.h"

#include "board/rules/Geometry.h"
#include "moves/rules/Dispatch.h"
#include "window/JigsawWindow.h"

namespace moves {

MouseHandlers::MouseHandlers(window::JigsawWindow& window) : w_(window) {}

void MouseHandlers::Picture2_MouseDown(int button, int shift, float x, float y) {
    const bool inside = InsideBoard(x, y, w_.Picture2->ScaleWidth(), w_.Picture2->ScaleHeight());
    switch (DispatchPress(w_.S.OutOfPlace, inside, button, shift, w_.mnuDragMode->Checked())) {
        case PressAction::Nothing: break;
        case PressAction::Assist: ApplyAssist(shift, x, y); break;
        case PressAction::Lift: Lift(x, y); break;
        case PressAction::SwapClick: SwapModeClick(x, y); break;
    }
}

void MouseHandlers::Picture2_MouseMove(int button, int, float x, float y) {
    if (!DragEventApplies(w_.S.OutOfPlace, button, w_.mnuSwapMode->Checked(), w_.S.Dragging))
        return;
    Follow(x, y);
}

void MouseHandlers::Picture2_MouseUp(int button, int, float, float) {
    if (!DragEventApplies(w_.S.OutOfPlace, button, w_.mnuSwapMode->Checked(), w_.S.Dragging))
        return;
    Drop();
}

void MouseHandlers::EndDrag() {
    if (!w_.S.Dragging) return;
    w_.S.Dragging = false;
    w_.Picture3->SetVisible(false);
}

void MouseHandlers::PutDownLiftedPiece() {
    board::PuzzleState& s = w_.S;
    if (!s.Dragging) return;
    // The range test guards the index into Board. The piece is read from Board, not from
    // FromPiece, so the cell shows what it holds now.
    if (s.FromCell >= 1 && s.FromCell <= s.PieceCount) w_.PaintPiece(s.Board[s.FromCell], s.FromCell);
    EndDrag();
}

// Needs FromCell and FromPiece set first. DstW, DstH, SrcW and SrcH are read as they stand; DstX
// and DstY are written here, and Lift then uses them to blacken the vacated cell.
void MouseHandlers::ShowFloatingPiece() {
    board::PuzzleState& s = w_.S;
    const board::Rect source = board::SourceRect(s.FromPiece, s.SOS, w_.Picture1->ScaleWidth(),
                                                 w_.Picture1->ScaleHeight());
    s.LiftX = source.x;
    s.LiftY = source.y;
    w_.Picture3->PaintPicture(w_.Picture1->Picture(), 0, 0, static_cast<float>(s.DstW),
                              static_cast<float>(s.DstH), static_cast<float>(s.LiftX),
                              static_cast<float>(s.LiftY), static_cast<float>(s.SrcW),
                              static_cast<float>(s.SrcH));
    const board::Rect cell = board::BoardRect(s.FromCell, s.SOS, w_.Picture2->ScaleWidth(),
                                              w_.Picture2->ScaleHeight());
    s.DstX = cell.x;
    s.DstY = cell.y;
    w_.Picture3->Move(w_.Picture2->Left() + static_cast<float>(s.DstX),
                      w_.Picture2->Top() + static_cast<float>(s.DstY));
    w_.Picture3->SetVisible(true);
}

PaintPieceFn MouseHandlers::Painter() {
    return [this](board::Integer piece, board::Integer cell) { w_.PaintPiece(piece, cell); };
}

// FromCell and FromPiece must still describe the lift, which Drop tests beforehand. Progress and
// the solved check come last, after both pieces are painted.
void MouseHandlers::ExchangeAndCheck(board::Integer toCell) {
    ExchangeFromCell(w_.S, toCell, Painter());
    w_.ReportProgress();
    w_.CheckSolved();
}

}  // namespace moves
