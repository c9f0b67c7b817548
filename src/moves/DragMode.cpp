// Drag Mode: a left press lifts a piece, the floating copy follows the pointer,
// and the release drops it into the cell under the copy's centre.
#include <QColor>

#include "board/rules/Geometry.h"
#include "moves/MouseHandlers.h"
#include "moves/rules/Drag.h"
#include "window/JigsawWindow.h"

namespace moves {

void MouseHandlers::Lift(float x, float y) {
    board::PuzzleState& s = w_.S;
    s.Dragging = true;
    s.FromCell = static_cast<board::Integer>(
        board::CellAt(x, y, s.SOS, w_.Picture2->ScaleWidth(), w_.Picture2->ScaleHeight()));
    s.FromPiece = s.Board[s.FromCell];
    ShowFloatingPiece();
    // Read back, so that the offsets hold whatever the box did to the position.
    s.GrabOffsetX = w_.Picture3->Left() - w_.Picture2->Left();
    s.GrabOffsetY = w_.Picture3->Top() - w_.Picture2->Top();
    s.PressX = x;
    s.PressY = y;
    // The vacated cell shows as a black hole until the drop repaints it.
    const auto left = static_cast<float>(s.DstX), top = static_cast<float>(s.DstY);
    w_.Picture2->Line(left, top, left + static_cast<float>(s.DstW), top + static_cast<float>(s.DstH),
                      Qt::black, platform::PictureBox::LineShape::FilledBox);
}

void MouseHandlers::Follow(float x, float y) {
    const board::PuzzleState& s = w_.S;
    const Point boardCorner{w_.Picture2->Left(), w_.Picture2->Top()};
    const auto to = FollowPosition(boardCorner, {x, y}, {s.PressX, s.PressY},
                                   {s.GrabOffsetX, s.GrabOffsetY});
    if (to) w_.Picture3->Move(to->x, to->y);
}

void MouseHandlers::Drop() {
    board::PuzzleState& s = w_.S;
    if (!LiftStillHolds(s)) {
        PutDownLiftedPiece();
        return;
    }
    const Point centre = DropCentre({w_.Picture3->Left(), w_.Picture3->Top()},
                                    {w_.Picture2->Left(), w_.Picture2->Top()}, s.DstW, s.DstH);
    ExchangeAndCheck(
        DropCell(centre, s.SOS, w_.Picture2->ScaleWidth(), w_.Picture2->ScaleHeight()));
    w_.Picture3->SetVisible(false);
    s.Dragging = false;
}

}  // namespace moves
