#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <functional>
#include <vector>

#include "game/Controls.h"
#include "game/Game.h"
#include "game/Geometry.h"
#include "window/rules/FingerPress.h"
#include "window/rules/FloatingPiece.h"

namespace files {
class SourcePicture;
}
namespace platform {
class PictureBox;
class PictureCanvas;
}

namespace window {

class CursorFrame;
class HoldSign;

// The board and the floating piece above it: draws what the game holds, and
// hands the player's mouse and keys on the board to the game.
//
// The board keeps no image of itself. Whenever part of it is to be shown, that
// part is painted straight from the picture at the scale shown: each cell's
// piece as the game holds it, or the whole picture once the game is finished,
// with the marks a lifted piece leaves (see Mark). A piece dragged over the
// board uncovers a strip that is painted again from those, and nothing else.
// The floating piece is a copy of one piece: lifted and carried in Drag Mode,
// or shown over its own cell while it is selected in Swap Mode.
//
// The board takes the keyboard: its keys go to the game (game/KeyboardPlay),
// and the keyboard's cursor is framed over the board (CursorFrame). A piece
// lifted from the keyboard, or moved by it, is carried over the cursor's cell,
// and pointer moves and releases leave it there; a mouse press takes over.
//
// A finger on a touch screen plays as the left button once it has shown what
// it means (FingerPress): a tap is a left click where it came down, a drag the
// left button's drag from there; a finger held still offers the placement
// assists in a menu (AssistMenu), with a sign while it holds (HoldSign).
class BoardView : public QObject {
public:
    // The board, the floating piece and the cursor's frame become children of
    // `parent`. What an answer given with a key asks of the program goes to
    // `answered`.
    BoardView(QWidget* parent, game::Game& game, const files::SourcePicture& picture,
              std::function<void(game::AnswerResult)> answered);
    ~BoardView() override;

    const game::Game& Game() const { return game_; }
    platform::PictureBox* Board() const { return board_; }
    platform::PictureBox* FloatingPiece() const { return floating_; }
    // Where the cursor's frame shows, in the parent's pixels: on its own over
    // the board, or on a piece the keys carry; empty while it is hidden.
    QRect FrameRect() const;

    // Geometry in the board's twips (from its inner top-left corner).
    game::Rect CellRect(int cell) const;
    // The piece as drawn inside its cell, a margin of board colour around it.
    game::Rect PieceRect(int cell) const;
    // The cell on the board widget, in its pixels (the border included), on
    // the whole pixels its pieces are drawn to.
    QRect CellPixels(int cell) const;
    // Where the floating piece lay from the board's corner when it was lifted.
    Point GrabOffset() const { return grabOffset_; }

    // ---- Showing the game
    // Every cell from the game, or the whole picture once the game is finished.
    void DrawWholeBoard();
    void DrawCells(const std::vector<int>& cells);
    // The floating piece over `cell`, showing `piece`; a lifted piece leaves
    // its cell marked empty.
    void ShowFloatingPiece(int piece, int cell, bool lifted);
    void HideFloatingPiece();
    // The cursor's frame as the game stands; a piece carried from the
    // keyboard is laid over the cursor's cell.
    void ShowCursor();

private:
    // A cell's black mark, left by lifting its piece: it lies over the cell's
    // piece until the piece is drawn again, and under it from then on (the mark
    // reaches from the cell's corner, past the piece's own top and left edges),
    // until the whole board is drawn anew.
    enum class Mark { None, OverPiece, UnderPiece };

    void PaintBoard(platform::PictureCanvas& canvas) const;
    // The piece showing `part` of the picture (picture twips) in the cell of
    // this rectangle (board twips).
    void PaintPiece(platform::PictureCanvas& canvas, const game::Rect& part, const game::Rect& cell) const;
    void PaintMark(platform::PictureCanvas& canvas, const game::Rect& cell) const;
    void PaintFloatingPiece(platform::PictureCanvas& canvas) const;
    // Puts the cursor's ring on the floating piece.
    void RingFloatingPiece();
    // The floating piece's inner size, in pixels.
    QSize FloatingInner() const;
    void RefreshCell(int cell);
    void PressOnBoard(game::MouseButton button, game::Modifiers modifiers, float x, float y);
    void MoveOnBoard(game::MouseButtons buttons, float x, float y);
    // The release of `button`, which carries a drag unless it is the right one.
    void ReleaseOnBoard(game::MouseButtons button);
    // What the player asked of `cell`, with the mouse or the assists' menu.
    void ActOn(game::BoardAction action, int cell, float x, float y);
    void FingerDownOnBoard(float x, float y);
    void FingerMoveOnBoard(float x, float y);
    void FingerUpOnBoard();
    void FingerHeld();
    void StopHold();
    Point BoardCorner() const;
    void LayFloatingPieceOver(int cell);
    // The frame on a piece the keys carry, rather than on its own.
    bool FrameOnPiece() const;
    void PlaceFrame();

    game::Game& game_;
    const files::SourcePicture& picture_;
    platform::PictureBox* board_;
    platform::PictureBox* floating_;
    CursorFrame* frame_;
    HoldSign* holdSign_;
    QTimer* holdTimer_;
    FingerPress finger_;
    std::function<void(game::AnswerResult)> answered_;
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
    // The lifted piece is in the keyboard's hands: lifted from it, or moved by
    // it since. The mouse leaves it alone until its next press.
    bool keysCarry_ = false;
    // The floating piece shows the cursor's ring on itself: the keys have
    // carried it since it was laid over its cell.
    bool ringOnPiece_ = false;
};

}  // namespace window
