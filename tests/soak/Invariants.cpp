#include "soak/Invariants.h"

#include <sstream>

#include "board/rules/PuzzleState.h"
#include "platform/Environment.h"

namespace soak {

std::vector<std::string> BrokenInvariants(const window::JigsawWindow& w) {
    std::vector<std::string> broken;
    auto fail = [&broken](const std::string& what) { broken.push_back(what); };
    const board::PuzzleState& s = w.S;

    if (s.SOS < 2 || s.SOS > 12) fail("SOS is " + std::to_string(s.SOS) + ", not 2..12");
    if (s.PieceCount != s.SOS * s.SOS)
        fail("PieceCount " + std::to_string(s.PieceCount) + " is not SOS x SOS for SOS " +
             std::to_string(s.SOS));
    if (s.Board.size() != static_cast<std::size_t>(s.PieceCount) + 1 ||
        !board::IsPermutation(s.Board, s.PieceCount)) {
        std::ostringstream text;
        text << "Board is not a permutation of 1.." << s.PieceCount << ":";
        for (std::size_t c = 1; c < s.Board.size(); ++c) text << ' ' << s.Board[c];
        fail(text.str());
    } else {
        const int count = board::CountOutOfPlace(s.Board, s.PieceCount);
        if (s.OutOfPlace != count)
            fail("OutOfPlace is " + std::to_string(s.OutOfPlace) + " but " + std::to_string(count) +
                 " pieces are out of place");
    }

    // The board is closed to play exactly while the finished picture shows.
    const bool closed = s.OutOfPlace == 0;
    if (closed != w.mnuUnscramblePicture->Checked())
        fail(closed ? "nothing is out of place, yet the Condition menu says Scrambled"
                    : "pieces are out of place, yet the Condition menu says Unscrambled");
    if (w.StatusBar1[2]->Visible() && !closed) fail("the question bar is up over an open board");

    if (w.StatusBar1[1]->Visible() == w.StatusBar1[2]->Visible())
        fail(w.StatusBar1[1]->Visible() ? "both status bars are visible" : "no status bar is visible");
    if (w.mnuDragMode->Checked() == w.mnuSwapMode->Checked())
        fail("Drag Mode and Swap Mode are both checked or both unchecked");
    if (w.mnuWhichScale[1]->Checked() == w.mnuWhichScale[2]->Checked())
        fail("Normal and Fit Screen are both checked or both unchecked");
    if (w.mnuWhichScale[1]->Checked() != s.NormalScale)
        fail("the Scale menu's mark disagrees with NormalScale");
    if (w.mnuScramblePicture->Checked() == w.mnuUnscramblePicture->Checked())
        fail("Scrambled and Unscrambled are both checked or both unchecked");

    int piecesMarks = 0;
    for (int n = 2; n <= 12; ++n) piecesMarks += w.mnuSetSOS[n]->Checked() ? 1 : 0;
    if (piecesMarks != 1) fail(std::to_string(piecesMarks) + " items of the Pieces menu are checked");
    else if (s.SOS >= 2 && s.SOS <= 12 && !w.mnuSetSOS[s.SOS]->Checked())
        fail("the Pieces menu's mark is not on " + std::to_string(s.SOS) + " x " + std::to_string(s.SOS));

    if (!w.isVisible()) fail("the window is no longer shown");
    if (platform::App::EndCount() != 0) fail("the program was told to end");
    return broken;
}

}  // namespace soak
