#pragma once

#include <vector>

#include "game/Numbers.h"

namespace window {

class BoardWidget;

// The board as screen readers and other assistive technology see it, through
// Qt's accessibility interface: a table with a row and a column for each piece
// along a side, each cell named by its row and column and whether its piece is
// home ("Row 2, column 3: in place"), the keyboard's cursor cell the focused
// one while the board has the keyboard.

// Every board answers as such a table; called as a board is made, so that
// it is not asked about as a plain widget before.
void MakeAccessible(BoardWidget& board);

// What assistive technology hears of, while it listens: the focus follows
// the cursor; moved pieces change their cells' names; a new board is a new
// table.
void AnnounceCursor(BoardWidget& board);
void AnnounceCells(BoardWidget& board, const std::vector<int>& cells);
void AnnounceBoard(BoardWidget& board);

}  // namespace window
