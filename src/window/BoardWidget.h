#pragma once

#include <QRect>

#include "game/Geometry.h"
#include "platform/PictureBox.h"
#include "window/rules/CellMarks.h"

namespace files {
class SourcePicture;
}
namespace game {
class Game;
}

namespace window {

class BoardInput;

// The board: paints each cell's piece as the game holds it, or the whole
// picture once the game is finished, with the marks lifted pieces leave
// (CellMarks); and hands the mouse, a finger and the keys on it, in the game's
// own terms and in the board's twips, to its BoardInput.
//
// It keeps no image of itself. Whenever part of it is to be shown, that part
// is painted straight from the picture at the scale shown; a piece dragged
// over the board uncovers a strip that is painted again, and nothing else.
//
// To assistive technology it is a table of cells (BoardAccessibility).
class BoardWidget : public platform::PictureBox {
    Q_OBJECT
public:
    BoardWidget(QWidget* parent, const game::Game& game, const files::SourcePicture& picture);

    const game::Game& Game() const { return game_; }
    // Where the mouse, fingers and keys go; none at first.
    void SetInput(BoardInput* input) { input_ = input; }

    // Geometry in the board's twips (from its inner top-left corner).
    game::Rect CellRect(int cell) const;
    // The piece as drawn inside its cell, a margin of board colour around it.
    game::Rect PieceRect(int cell) const;
    // The cell on the widget, in its pixels (the border included), on the
    // whole pixels its pieces are drawn to.
    QRect CellPixels(int cell) const;
    // Whether a point (board twips) is on a cell rather than on the border,
    // and which cell it is, or is nearest to.
    bool OnCells(float x, float y) const;
    int CellAt(float x, float y) const;

    CellMarks& Marks() { return marks_; }
    // Asks for one cell to be painted anew.
    void RefreshCell(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const game::Game& game_;
    const files::SourcePicture& picture_;
    CellMarks marks_;
    BoardInput* input_ = nullptr;
};

}  // namespace window
