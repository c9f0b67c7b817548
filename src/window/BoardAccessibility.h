#pragma once

#include <vector>

#include "game/Numbers.h"

namespace window {

class BoardView;

// The board as screen readers and other assistive technology see it, through
// Qt's accessibility interface: a table with a row and a column for each piece
// along a side, each cell named by its row and column and whether its piece is
// home ("Row 2, column 3: in place"), the keyboard's cursor cell the focused
// one while the board has the keyboard.

// The board of `view` answers as such a table from now on.
void MakeAccessible(const BoardView& view);
// Before the view goes: the board answers as a plain widget again.
void ForgetAccessible(const BoardView& view);

// What assistive technology hears of, while it listens: the focus follows
// the cursor; moved pieces change their cells' names; a new board is a new
// table.
void AnnounceCursor(const BoardView& view);
void AnnounceCells(const BoardView& view, const std::vector<int>& cells);
void AnnounceBoard(const BoardView& view);

}  // namespace window
