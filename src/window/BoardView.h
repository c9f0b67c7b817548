#pragma once

#include <QObject>
#include <QRect>
#include <functional>
#include <vector>

#include "game/Game.h"
#include "game/Geometry.h"
#include "window/rules/FloatingPiece.h"

namespace files {
class SourcePicture;
}

namespace window {

class BoardInput;
class BoardWidget;
class CursorFrame;
class FloatingPieceWidget;

// The board, the floating piece above it and the keyboard cursor's frame over
// both, showing the game as it stands: which cells to paint anew, where the
// floating piece lies and what it shows, where the frame goes.
//
// Each part has its own home: the board paints itself and takes the input on
// it (BoardWidget), which goes to the game through BoardInput; the floating
// piece paints its copy (FloatingPieceWidget); the marks lifted pieces leave
// are CellMarks; the frame is a CursorFrame; assistive technology hears of
// changes through BoardAccessibility.
//
// The board takes the keyboard: its keys go to the game (game/KeyboardPlay).
// A piece lifted from the keyboard, or moved by it, is carried over the
// cursor's cell, and pointer moves and releases leave it there; a mouse press
// takes over.
class BoardView : public QObject {
public:
    // The board, the floating piece and the cursor's frame become children of
    // `parent`. What an answer given with a key asks of the program goes to
    // `answered`.
    BoardView(QWidget* parent, game::Game& game, const files::SourcePicture& picture,
              std::function<void(game::AnswerResult)> answered);
    ~BoardView() override;

    const game::Game& Game() const { return game_; }
    BoardWidget* Board() const { return board_; }
    FloatingPieceWidget* FloatingPiece() const { return floating_; }
    // Where the cursor's frame shows, in the parent's pixels: on its own over
    // the board, or on a piece the keys carry; empty while it is hidden.
    QRect FrameRect() const;

    // Geometry in the board's twips (from its inner top-left corner); see
    // BoardWidget.
    game::Rect CellRect(int cell) const;
    game::Rect PieceRect(int cell) const;
    QRect CellPixels(int cell) const;
    // The board's place in its parent (twips).
    Point BoardCorner() const;
    // Where the floating piece lay from the board's corner when it was lifted.
    Point GrabOffset() const { return grabOffset_; }
    // The lifted piece is in the keyboard's hands: lifted from it, or moved by
    // it since. The mouse leaves it alone until its next press.
    bool KeysCarry() const { return keysCarry_; }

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
    void LayFloatingPieceOver(int cell);
    // The frame on a piece the keys carry, rather than on its own.
    bool FrameOnPiece() const;
    void PlaceFrame();

    game::Game& game_;
    const files::SourcePicture& picture_;
    BoardWidget* board_;
    FloatingPieceWidget* floating_;
    CursorFrame* frame_;
    BoardInput* input_;
    Point grabOffset_;
    bool keysCarry_ = false;
};

}  // namespace window
