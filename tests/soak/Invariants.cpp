/*
 * Compares the game, the menus, the status bars and the windows of a running JigsawWindow with one
 * another and returns a sentence for each disagreement, so an empty list means that they agree.
 * The checks run one after another without stopping at the first failure, and each sentence goes
 * into the list through a small lambda. Values that later checks lean on, such as the pieces per
 * side and whether nothing is out of place, are read once near the top. The window is only read,
 * through a const reference, so the checks can be run between two events.
 */
#include "soak/Invariants.h"

#include <sstream>

#include "game/Game.h"
#include "platform/StatusBar.h"
#include "support/KnownBoard.h"
#include "support/TestDesktop.h"
#include "window/CursorFrame.h"
#include "window/PictureWindow.h"
#include "window/RecordLine.h"
#include "window/WholePicture.h"

namespace soak {

std::vector<std::string> BrokenInvariants(const window::JigsawWindow& w) {
    std::vector<std::string> broken;
    auto fail = [&broken](const std::string& what) { broken.push_back(what); };
    const game::Game& g = w.Game();
    const game::Board& board = g.Pieces();
    const window::Menus& m = w.Menu();

    // A side outside 2..12 is reported but does not end the checks, so code below that uses it as
    // an index has to test the range again.
    const int perSide = g.PiecesPerSide();
    if (perSide < 2 || perSide > 12) fail("the pieces per side are " + std::to_string(perSide) + ", not 2..12");
    if (board.CellCount() != perSide * perSide)
        fail(std::to_string(board.CellCount()) + " cells for " + std::to_string(perSide) + " pieces per side");
    if (!driver::IsPermutation(board.PieceInCell(), board.CellCount())) {
        std::ostringstream text;
        text << "the board is not a permutation of 0.." << board.CellCount() - 1 << ":";
        for (const int piece : board.PieceInCell()) text << ' ' << piece;
        fail(text.str());
    } else {
        // Counted afresh from the board and compared with the game's own count. This is left out
        // when the board is no permutation, where that fault is the one reported.
        const int count = driver::CountOutOfPlace(w);
        if (g.OutOfPlace() != count)
            fail("the game counts " + std::to_string(g.OutOfPlace()) + " out of place but " +
                 std::to_string(count) + " pieces are out of place");
    }

    // The board is closed to play exactly while the finished picture shows.
    const bool closed = g.OutOfPlace() == 0;
    if (closed != m.unscrambled->Checked())
        fail(closed ? "nothing is out of place, yet the Condition menu says Scrambled"
                    : "pieces are out of place, yet the Condition menu says Unscrambled");
    if (w.QuestionBar()->Visible() && !closed) fail("the question bar is up over an open board");

    // Equal answers mean both bars or neither, so one comparison covers both failures; the paired
    // menu marks below are tested in the same way.
    if (w.ProgressLine()->Visible() == w.QuestionBar()->Visible())
        fail(w.ProgressLine()->Visible() ? "both status bars are visible" : "no status bar is visible");
    if (m.dragMode->Checked() == m.swapMode->Checked())
        fail("Drag Mode and Swap Mode are both checked or both unchecked");
    if (m.normalScale->Checked() == m.fitScreen->Checked())
        fail("Normal and Fit Screen are both checked or both unchecked");
    if (m.normalScale->Checked() != w.Layout().NormalScale())
        fail("the Scale menu's mark disagrees with the scale");
    if (m.scrambled->Checked() == m.unscrambled->Checked())
        fail("Scrambled and Unscrambled are both checked or both unchecked");

    int piecesMarks = 0;
    for (int n = 2; n <= 12; ++n) piecesMarks += m.piecesPerSide[n]->Checked() ? 1 : 0;
    // The mark's place is looked at when exactly one item is marked, and the range test comes
    // first because perSide is the index.
    if (piecesMarks != 1) fail(std::to_string(piecesMarks) + " items of the Pieces menu are checked");
    else if (perSide >= 2 && perSide <= 12 && !m.piecesPerSide[perSide]->Checked())
        fail("the Pieces menu's mark is not on " + std::to_string(perSide) + " x " + std::to_string(perSide));

    // The history and the keyboard's cursor.
    if (closed && (g.CanUndo() || g.CanRedo()))
        fail("the finished picture still offers to take a move back or redo one");
    if (m.undo->Enabled() != g.CanUndo()) fail("Undo is greyed out while there is a move to take back, or not");
    if (m.redo->Enabled() != g.CanRedo()) fail("Redo is greyed out while there is a move to redo, or not");
    if (!board.IsCell(g.CursorCell())) fail("the cursor is on cell " + std::to_string(g.CursorCell()) + ", off the board");
    // The first ! belongs to isEmpty alone: a frame with an area is compared with a cursor that
    // shows.
    if (!w.View().FrameRect().isEmpty() != g.CursorShown())
        fail(g.CursorShown() ? "the cursor is up but its frame does not show" : "the cursor's frame shows while the cursor is hidden");
    if (closed && g.CursorShown()) fail("the cursor shows over the finished picture");

    // The picture window and the record only look at the game.
    const window::PictureWindow* look = w.PictureLook().Window();
    if (look->isVisible() != m.wholePicture->Checked())
        fail("the Whole Picture mark disagrees with the picture window");
    if (look->isVisible() && look->PictureName().toStdString() != g.PictureName())
        fail("the picture window shows another picture than the one in play");
    const QString record = w.Record().Text();
    if (m.showRecord->Checked() == record.isEmpty())
        fail("the Moves and Time mark disagrees with the record shown");
    // The prefix stops before the plural, so "1 move" and "12 moves" both pass, while the number
    // itself has to match exactly.
    if (!record.isEmpty() && !record.startsWith(QString::number(g.MovesMade()) + " move"))
        fail("the record says \"" + record.toStdString() + "\" after " + std::to_string(g.MovesMade()) +
             " moves");

    if (!w.isVisible()) fail("the window is no longer shown");
    if (driver::Desktop().ends != 0) fail("the program was told to end");
    return broken;
}

}  // namespace soak
