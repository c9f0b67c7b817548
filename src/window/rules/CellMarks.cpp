/*
 * Keeps one mark state per board cell in a list that grows only when a lifted cell lies past its
 * end.
 */
#include "window/rules/CellMarks.h"

#include <cstddef>

namespace window {

void CellMarks::Lifted(int cell) {
    if (cell < 0) return;
    const auto at = static_cast<std::size_t>(cell);
    // Lifting cell 5 with an empty list makes six entries, the first five None.
    if (at >= marks_.size()) marks_.resize(at + 1, Mark::None);
    marks_[at] = Mark::OverPiece;
}

void CellMarks::Redrawn(int cell) {
    if (cell < 0) return;
    const auto at = static_cast<std::size_t>(cell);
    if (at < marks_.size() && marks_[at] == Mark::OverPiece) marks_[at] = Mark::UnderPiece;
}

CellMarks::Mark CellMarks::At(int cell) const {
    const auto at = static_cast<std::size_t>(cell);
    return cell >= 0 && at < marks_.size() ? marks_[at] : Mark::None;
}

}  // namespace window
