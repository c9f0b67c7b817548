#pragma once

#include <QObject>
#include <vector>

#include "game/Geometry.h"
#include "window/rules/FloatingPiece.h"

namespace files {
class SourcePicture;
}
namespace game {
class Game;
}
namespace platform {
class PictureBox;
}

namespace window {

// The board and the floating piece above it: draws what the game holds, and
// hands the player's mouse on the board to the game.
//
// The board keeps what is drawn on it: pieces are drawn into their cells as the
// game moves them, so a piece dragged over the board uncovers only what was
// already there. The floating piece is a copy of one piece: lifted and carried
// in Drag Mode, or shown over its own cell while it is selected in Swap Mode.
class BoardView : public QObject {
public:
    // The board and the floating piece become children of `parent`.
    BoardView(QWidget* parent, game::Game& game, const files::SourcePicture& picture);

    platform::PictureBox* Board() const { return board_; }
    platform::PictureBox* FloatingPiece() const { return floating_; }

    // Geometry in the board's twips (from its inner top-left corner).
    game::Rect CellRect(int cell) const;
    // The piece as drawn inside its cell, a margin of board colour around it.
    game::Rect PieceRect(int cell) const;
    // Where the floating piece lay from the board's corner when it was lifted.
    Point GrabOffset() const { return grabOffset_; }

    // ---- Showing the game
    // Every cell from the game, or the whole picture once the game is finished.
    void DrawWholeBoard();
    void DrawCells(const std::vector<game::Integer>& cells);
    // The floating piece over `cell`, showing `piece`; a lifted piece leaves
    // its cell marked empty.
    void ShowFloatingPiece(game::Integer piece, game::Integer cell, bool lifted);
    void HideFloatingPiece();

private:
    void DrawPiece(game::Integer piece, game::Integer cell);
    void PressOnBoard(int button, int keys, float x, float y);
    void MoveOnBoard(int buttons, float x, float y);
    void ReleaseOnBoard(int button);
    Point BoardCorner() const;

    game::Game& game_;
    const files::SourcePicture& picture_;
    platform::PictureBox* board_;
    platform::PictureBox* floating_;
    // Where the lifting press was, and where the floating piece then lay from
    // the board's corner: it keeps that offset to the pointer.
    Point press_;
    Point grabOffset_;
};

}  // namespace window
