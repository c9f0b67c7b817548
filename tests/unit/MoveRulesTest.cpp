/*
 * Checks the rules behind moving puzzle pieces with the mouse, from the press to the changed
 * board: which action a press starts, where a dragged piece floats, which cell a drop picks, and
 * how two pieces trade places. The press and drag tests pass plain numbers to functions that need
 * no window. The exchange tests go through Fixture, whose painter logs each (piece, cell) call and
 * also writes the piece into the board, so paint order and final board can both be compared. Cells
 * and pieces count from 1, and entry 0 of a board vector is filler.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/rules/PuzzleState.h"
#include "moves/rules/Dispatch.h"
#include "moves/rules/Drag.h"
#include "moves/rules/Exchange.h"

using board::Integer;
using moves::PressAction;

TEST(DispatchPress, FirstMatchingTestDecides) {
    struct Case {
        Integer outOfPlace;
        bool inside;
        // The buttons are 1 left, 2 right and 4 middle. shift adds up 1 for Shift, 2 for Ctrl and
        // 4 for Alt, so 3 is Shift with Ctrl, and an assist needs button 2 with a value from 1 to
        // 3.
        int button, shift;
        bool dragMode;
        PressAction expected;
    };
    const Case cases[] = {
        {2, true, 1, 0, true, PressAction::Lift},
        {2, true, 1, 0, false, PressAction::SwapClick},
        {0, true, 1, 0, true, PressAction::Nothing},   // solved board
        {0, true, 2, 1, true, PressAction::Nothing},   // no assist on a solved board
        {2, false, 1, 0, true, PressAction::Nothing},  // on the border, not on a cell
        {2, false, 2, 3, false, PressAction::Nothing},
        {2, true, 2, 1, true, PressAction::Assist},
        {2, true, 2, 2, false, PressAction::Assist},
        {2, true, 2, 3, true, PressAction::Assist},
        {2, true, 2, 0, true, PressAction::Nothing},  // plain right click
        {2, true, 2, 4, true, PressAction::Nothing},  // Alt
        {2, true, 2, 5, true, PressAction::Nothing},  // Alt + Shift
        {2, true, 2, 7, false, PressAction::Nothing},
        {2, true, 1, 1, true, PressAction::Nothing},  // left with Shift, Ctrl or Alt
        {2, true, 1, 2, false, PressAction::Nothing},
        {2, true, 1, 4, true, PressAction::Nothing},
        {2, true, 4, 0, true, PressAction::Nothing},  // middle
        {2, true, 4, 1, false, PressAction::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moves::DispatchPress(c.outOfPlace, c.inside, c.button, c.shift, c.dragMode),
                  c.expected)
            << "out " << c.outOfPlace << " inside " << c.inside << " button " << c.button
            << " shift " << c.shift << " drag " << c.dragMode;
}

TEST(DispatchPress, InsideIsTheInnerAreaOnly) {
    // The near edges belong to the board and the far ones do not: x may run from 0 up to, but not
    // including, 6000, and y likewise up to 4110.
    EXPECT_TRUE(moves::InsideBoard(0, 0, 6000, 4110));
    EXPECT_TRUE(moves::InsideBoard(5985, 4095, 6000, 4110));
    EXPECT_FALSE(moves::InsideBoard(-15, 100, 6000, 4110));
    EXPECT_FALSE(moves::InsideBoard(100, -30, 6000, 4110));
    EXPECT_FALSE(moves::InsideBoard(6000, 100, 6000, 4110));
    EXPECT_FALSE(moves::InsideBoard(100, 4110, 6000, 4110));
}

TEST(DragEventApplies, OnlyWhileLiftedInDragModeOnAnOpenBoard) {
    // The arguments are the lifted piece (0 for none), the buttons, whether the board is finished,
    // and whether drag mode is on. Of the button values tried, only 2 by itself is turned away.
    EXPECT_TRUE(moves::DragEventApplies(3, 1, false, true));
    EXPECT_TRUE(moves::DragEventApplies(3, 0, false, true));  // a move with no button reported
    EXPECT_TRUE(moves::DragEventApplies(3, 4, false, true));  // a middle release drops
    EXPECT_TRUE(moves::DragEventApplies(3, 3, false, true));  // left and right held
    EXPECT_FALSE(moves::DragEventApplies(3, 2, false, true));  // the right button alone
    EXPECT_FALSE(moves::DragEventApplies(0, 1, false, true));
    EXPECT_FALSE(moves::DragEventApplies(3, 1, true, true));
    EXPECT_FALSE(moves::DragEventApplies(3, 1, false, false));
}

TEST(FollowPosition, KeepsTheGrabOffsetAndStaysPutAtThePressPoint) {
    const moves::Point board{180, 700}, press{2500, 1800}, grab{2000, 1370};
    // A pointer still on the press point yields no position at all, so a press without movement
    // leaves the piece where it is.
    EXPECT_FALSE(moves::FollowPosition(board, press, press, grab).has_value());
    EXPECT_EQ(moves::FollowPosition(board, {2515, 1800}, press, grab),
              (moves::Point{180 + 15 + 2000, 700 + 1370}));
    EXPECT_EQ(moves::FollowPosition(board, {2500, 1770}, press, grab),
              (moves::Point{180 + 2000, 700 - 30 + 1370}));
    // Nothing is clamped here: the pointer went 2500 to -600, which is -3100, so the piece floats
    // at x = -920, outside the board. DropCell does the clamping later.
    EXPECT_EQ(moves::FollowPosition(board, {-600, 9000}, press, grab),
              (moves::Point{180 - 3100 + 2000, 700 + 7200 + 1370}));
}

TEST(DropCell, CentreOfTheFloatingPieceChoosesTheCell) {
    // Board 6000 x 4110 inner, 3 x 3: cells 2000 x 1370; pieces 1980 x 1350.
    const moves::Point centre = moves::DropCentre({180 + 2000, 700 + 1370}, {180, 700}, 1980, 1350);
    // The piece's corner lies at (2000, 1370) once the board's own position is taken off, and half
    // its size, (990, 675), is added. The centre then falls in column 1 and row 1 counted from 0,
    // so the cell is 1 * 3 + 1 + 1 = 5.
    EXPECT_EQ(centre, (moves::Point{2990, 2045}));
    EXPECT_EQ(moves::DropCell(centre, 3, 6000, 4110), 5);
}

TEST(DropCell, EachAxisIsClampedOnItsOwn) {
    struct Case { moves::Point centre; Integer cell; };
    // A cell boundary belongs to the cell after it: x 1999.9 gives cell 1 and 2000 gives cell 2.
    // The 1e30 rows need the clamp to come before any conversion to an integer, since such a value
    // fits none.
    const Case cases[] = {
        {{1999.9f, 0}, 1},        {{2000, 0}, 2},          {{0, 1370}, 4},
        {{-1, 2045}, 4},          {{-99999, 2045}, 4},     {{6000, 2045}, 6},
        {{1e9f, 2045}, 6},        {{2990, -0.5f}, 2},      {{2990, 4110}, 8},
        {{-5000, -5000}, 1},      {{1e30f, 1e30f}, 9},     {{-1e30f, 1e30f}, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(moves::DropCell(c.centre, 3, 6000, 4110), c.cell)
            << c.centre.x << "," << c.centre.y;
    // Cells are 1000 wide here, so 11999 lies in the last column and row, 11 from 0, and 11 * 12 +
    // 11 + 1 = 144.
    EXPECT_EQ(moves::DropCell({11999, 11999}, 12, 12000, 12000), 144);
}

TEST(LiftStillHolds, OnlyWhileTheLiftedPieceLiesInItsCell) {
    board::PuzzleState s;
    s.Board = {0, 2, 1, 3, 4};
    s.PieceCount = 4;
    s.FromCell = 1;
    s.FromPiece = 2;
    EXPECT_TRUE(moves::LiftStillHolds(s));
    s.FromPiece = 1;
    EXPECT_FALSE(moves::LiftStillHolds(s));
    // The board has only cells 1 to 4, so the cell number must be checked against the piece count
    // before it is used as an index.
    s.FromCell = 9;  // lifted from a larger board
    EXPECT_FALSE(moves::LiftStillHolds(s));
    s.FromCell = 0;
    EXPECT_FALSE(moves::LiftStillHolds(s));
}

namespace {

// A board with a recording painter standing in for the window's PaintPiece.
struct Fixture {
    board::PuzzleState s;
    std::vector<std::pair<Integer, Integer>> painted;  // (piece, cell) in order

    explicit Fixture(std::vector<Integer> cells) {
        // The count below has to come from s.Board, because cells is left without its contents
        // after the move.
        s.Board = std::move(cells);
        s.PieceCount = static_cast<Integer>(s.Board.size() - 1);
        // Only 2 x 2 and 3 x 3 boards fit this fixture: four pieces mean two per side, and any
        // other count is taken as three.
        s.SOS = s.PieceCount == 4 ? 2 : 3;
    }
    // The painter writes to the board because a second exchange must find the pieces where the
    // first one put them. It captures this, so it must not outlive the fixture.
    moves::PaintPieceFn Paint() {
        return [this](Integer piece, Integer cell) {
            painted.emplace_back(piece, cell);
            s.Board[cell] = piece;
        };
    }
    std::vector<std::pair<Integer, Integer>> P(std::vector<std::pair<int, int>> v) {
        std::vector<std::pair<Integer, Integer>> out;
        for (auto [a, b] : v) out.emplace_back(Integer(a), Integer(b));
        return out;
    }
};

}  // namespace

TEST(Exchange, PaintsTheLiftedPieceFirstThenTheOneItDisplaces) {
    Fixture f({0, 3, 2, 1, 4, 5, 6, 7, 8, 9});
    f.s.FromCell = 1;
    f.s.FromPiece = 3;
    // Painting piece 3 into cell 3 overwrites piece 1 there, so the displaced piece must be read
    // into ToPiece before the first paint.
    moves::ExchangeFromCell(f.s, 3, f.Paint());
    EXPECT_EQ(f.painted, f.P({{3, 3}, {1, 1}}));
    EXPECT_EQ(f.s.ToCell, 3);
    EXPECT_EQ(f.s.ToPiece, 1);
    EXPECT_EQ(board::CountOutOfPlace(f.s.Board, 9), 0);
}

TEST(Exchange, SameCellRepaintsItsPieceTwice) {
    Fixture f({0, 3, 2, 1, 4, 5, 6, 7, 8, 9});
    f.s.FromCell = 1;
    f.s.FromPiece = 3;
    moves::ExchangeFromCell(f.s, 1, f.Paint());
    EXPECT_EQ(f.painted, f.P({{3, 1}, {3, 1}}));
    EXPECT_EQ(f.s.Board, (std::vector<Integer>{0, 3, 2, 1, 4, 5, 6, 7, 8, 9}));
}

TEST(FindCellHolding, LinearSearchFromTheFirstCell) {
    // The second argument is the last cell searched, and a result of 0 means not found, which is
    // unambiguous because no cell has that number.
    const std::vector<Integer> b{0, 4, 3, 1, 2};
    EXPECT_EQ(moves::FindCellHolding(b, 4, 1), 3);
    EXPECT_EQ(moves::FindCellHolding(b, 4, 4), 1);
    EXPECT_EQ(moves::FindCellHolding(b, 4, 2), 4);
    EXPECT_EQ(moves::FindCellHolding(b, 3, 2), 0);  // not within the bound
}

TEST(AssistExchanges, PieceAlreadyHomeIsRepaintedInPlace) {
    for (int shift = 1; shift <= 3; ++shift) {
        Fixture f({0, 2, 1, 3, 4});
        moves::AssistExchanges(f.s, shift, 3, f.Paint());
        EXPECT_EQ(f.s.Board, (std::vector<Integer>{0, 2, 1, 3, 4})) << shift;
        for (const auto& [piece, cell] : f.painted) EXPECT_TRUE(piece == 3 && cell == 3) << shift;
        // Each exchange paints twice, and shift 3 makes two exchanges, so even a piece at home is
        // painted four times.
        EXPECT_EQ(f.painted.size(), shift == 3 ? 4u : 2u) << shift;
    }
}

TEST(AssistExchanges, TwoPiecesInEachOthersPlaces) {
    // Send home, fetch: one exchange brings both home. Both: the second
    // exchange is of a cell with itself.
    struct Case { int shift; std::vector<std::pair<int, int>> painted; };
    const Case cases[] = {
        {1, {{2, 2}, {1, 1}}},
        {2, {{2, 2}, {1, 1}}},
        {3, {{2, 2}, {1, 1}, {2, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        Fixture f({0, 2, 1, 3, 4});
        moves::AssistExchanges(f.s, c.shift, 1, f.Paint());
        EXPECT_EQ(f.painted, f.P(c.painted)) << c.shift;
        EXPECT_EQ(board::CountOutOfPlace(f.s.Board, 4), 0) << c.shift;
    }
}

TEST(AssistExchanges, CycleOfThree) {
    // Cell 1 holds 2, cell 2 holds 3, cell 3 holds 1 (C = 1, p = 2, D = 3).
    struct Case {
        int shift;
        std::vector<Integer> after;
        std::vector<std::pair<int, int>> painted;
        // These show the state the last exchange leaves. For shift 3 that is the second one: piece
        // 2 leaves cell 3 for cell 2 and displaces piece 3.
        Integer fromCell, fromPiece, toCell, toPiece;
    };
    const Case cases[] = {
        // Send home: 1 and 2 exchange; 2 is home, 1 gets 3.
        {1, {0, 3, 2, 1, 4}, {{2, 2}, {3, 1}}, 1, 2, 2, 3},
        // Fetch: 1 and 3 exchange; 1 is home, 2 lies in 3.
        {2, {0, 1, 3, 2, 4}, {{2, 3}, {1, 1}}, 1, 2, 3, 1},
        // Both: the fetch, then 3 and 2 exchange: all three home.
        {3, {0, 1, 2, 3, 4}, {{2, 3}, {1, 1}, {2, 2}, {3, 3}}, 3, 2, 2, 3},
    };
    for (const Case& c : cases) {
        Fixture f({0, 2, 3, 1, 4});
        moves::AssistExchanges(f.s, c.shift, 1, f.Paint());
        EXPECT_EQ(f.s.Board, c.after) << c.shift;
        EXPECT_EQ(f.painted, f.P(c.painted)) << c.shift;
        EXPECT_EQ(f.s.FromCell, c.fromCell) << c.shift;
        EXPECT_EQ(f.s.FromPiece, c.fromPiece) << c.shift;
        EXPECT_EQ(f.s.ToCell, c.toCell) << c.shift;
        EXPECT_EQ(f.s.ToPiece, c.toPiece) << c.shift;
    }
}

TEST(AssistExchanges, ShiftOutsideOneToThreeDoesNothing) {
    for (int shift : {0, 4, 5, 7}) {
        Fixture f({0, 2, 3, 1, 4});
        moves::AssistExchanges(f.s, shift, 1, f.Paint());
        EXPECT_TRUE(f.painted.empty()) << shift;
        // FromCell keeps its starting 0, so a rejected shift does not even begin a lift.
        EXPECT_EQ(f.s.FromCell, 0) << shift;
    }
}
