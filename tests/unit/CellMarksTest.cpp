/*
 * Runs short sequences of lifts, redraws and clears on a CellMarks object and checks the mark each
 * cell ends with. A lift puts the mark over the piece, a redraw moves an existing mark under it,
 * and a clear removes it. The order of calls therefore decides the result, and cells outside the
 * board must be harmless to ask about or to change.
 */
#include <gtest/gtest.h>

#include <vector>

#include "window/rules/CellMarks.h"

using window::CellMarks;
using Mark = CellMarks::Mark;

namespace {

enum class Step { Lift, Redraw, Clear };

}  // namespace

TEST(CellMarks, LiftRedrawAndClear) {
    // Each case's steps act on cell 3; the mark of cell 3 and of its
    // neighbour 4 afterwards.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Mark three, four;
    };
    const Case cases[] = {
        {"never lifted", {}, Mark::None, Mark::None},
        {"redrawn without a lift", {Step::Redraw}, Mark::None, Mark::None},
        {"lifted: the mark lies over the piece", {Step::Lift}, Mark::OverPiece, Mark::None},
        {"drawn again: the mark goes under", {Step::Lift, Step::Redraw}, Mark::UnderPiece, Mark::None},
        {"drawn twice: it stays under", {Step::Lift, Step::Redraw, Step::Redraw}, Mark::UnderPiece, Mark::None},
        {"lifted again: over once more", {Step::Lift, Step::Redraw, Step::Lift}, Mark::OverPiece, Mark::None},
        {"the whole board anew: no mark", {Step::Lift, Step::Redraw, Step::Clear}, Mark::None, Mark::None},
    };
    for (const Case& c : cases) {
        CellMarks marks;
        for (const Step step : c.steps) {
            if (step == Step::Lift) marks.Lifted(3);
            if (step == Step::Redraw) marks.Redrawn(3);
            if (step == Step::Clear) marks.Clear();
        }
        EXPECT_EQ(marks.At(3), c.three) << c.name;
        // Cell 4 is never touched, so it shows that a mark on cell 3 does not spread.
        EXPECT_EQ(marks.At(4), c.four) << c.name;
    }
}

TEST(CellMarks, CellsOutsideTheMarkedOnesHaveNone) {
    CellMarks marks;
    // Cell 0 is the lowest valid index, right beside the -1 that must be ignored.
    marks.Lifted(0);
    EXPECT_EQ(marks.At(0), Mark::OverPiece);
    EXPECT_EQ(marks.At(-1), Mark::None);
    EXPECT_EQ(marks.At(1000), Mark::None);
    marks.Lifted(-1);  // no cell: nothing happens
    marks.Redrawn(1000);
    EXPECT_EQ(marks.At(-1), Mark::None);
    EXPECT_EQ(marks.At(1000), Mark::None);
}
