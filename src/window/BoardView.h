#pragma once

#include <QImage>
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
class PictureCanvas;
}

namespace window {

// The board and the floating piece above it: draws what the game holds, and
// hands the player's mouse on the board to the game.
//
// The board keeps no image of itself. Whenever part of it is to be shown, that
// part is painted straight from the picture at the scale shown: each cell's
// piece as the game holds it, or the whole picture once the game is finished,
// with the marks a lifted piece leaves (see Mark). A piece dragged over the
// board uncovers a strip that is painted again from those, and nothing else.
// The floating piece is a copy of one piece: lifted and carried in Drag Mode,
// or shown over its own cell while it is selected in Swap Mode.
class BoardView : public QObject {
public:
    // The board and the floating piece become children of `parent`.
    BoardView(QWidget* parent, game::Game& game, const files::SourcePicture& picture);
    ~BoardView() override;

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
    // A cell's black mark, left by lifting its piece: it lies over the cell's
    // piece until the piece is drawn again, and under it from then on (the mark
    // reaches from the cell's corner, past the piece's own top and left edges),
    // until the whole board is drawn anew.
    enum class Mark { None, OverPiece, UnderPiece };

    void PaintBoard(platform::PictureCanvas& canvas) const;
    // The piece, and the mark, in the cell of this rectangle (board twips).
    void PaintPiece(platform::PictureCanvas& canvas, game::Integer piece, const game::Rect& cell) const;
    void PaintMark(platform::PictureCanvas& canvas, const game::Rect& cell) const;
    void PaintFloatingPiece(platform::PictureCanvas& canvas) const;
    void RefreshCell(game::Integer cell);
    void PressOnBoard(int button, int keys, float x, float y);
    void MoveOnBoard(int buttons, float x, float y);
    void ReleaseOnBoard(int button);
    Point BoardCorner() const;

    game::Game& game_;
    const files::SourcePicture& picture_;
    platform::PictureBox* board_;
    platform::PictureBox* floating_;
    std::vector<Mark> marks_;  // by cell; index 0 unused
    // What the floating piece shows, as it was drawn when it was laid over its
    // cell: the picture (kept even when another one comes into play while the
    // piece is up), where its copy starts in it and the piece's size (twips),
    // and the box's inner size then (pixels), past which nothing was drawn.
    // Nothing while it is hidden.
    struct FloatingCopy {
        QImage picture;
        game::Rect from, size;
        QSize within;
    };
    FloatingCopy floatingCopy_;
    // Where the lifting press was, and where the floating piece then lay from
    // the board's corner: it keeps that offset to the pointer.
    Point press_;
    Point grabOffset_;
};

}  // namespace window
