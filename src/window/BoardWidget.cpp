#include "window/BoardWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "files/SourcePicture.h"
#include "game/Game.h"
#include "platform/BandedPaint.h"
#include "platform/PictureCanvas.h"
#include "platform/Twips.h"
#include "window/BoardAccessibility.h"
#include "window/BoardInput.h"
#include "window/QtInput.h"

namespace window {
namespace {

const QColor BoardColour(64, 0, 64);

Point TwipsOf(const QMouseEvent& e) {
    const QPointF at = platform::PictureBox::TwipsAt(e.position());
    return {static_cast<float>(at.x()), static_cast<float>(at.y())};
}

// The piece showing `part` of the picture (picture twips) in the cell of this
// rectangle (board twips).
void PaintPiece(platform::PictureCanvas& canvas, const QImage& picture, const game::Rect& part,
                const game::Rect& cell) {
    const game::Rect src = game::Inset(part, game::PieceInset);
    const game::Rect dst = game::Inset(cell, game::PieceInset);
    canvas.PaintPicture(picture, dst.x, dst.y, dst.w, dst.h, src.x, src.y, src.w, src.h);
}

// A lifted piece's mark: from the cell's corner over a piece's drawn size.
void PaintMark(platform::PictureCanvas& canvas, const game::Rect& cell) {
    const game::Rect size = game::Inset(cell, game::PieceInset);
    canvas.FillBox(cell.x, cell.y, cell.x + size.w, cell.y + size.h, Qt::black);
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent, const game::Game& game, const files::SourcePicture& picture)
    : platform::PictureBox(parent), game_(game), picture_(picture) {
    setObjectName(QStringLiteral("board"));
    SetBackColor(BoardColour);
    setMouseTracking(true);
    // The board is the one control that takes the keyboard.
    setFocusPolicy(Qt::StrongFocus);
    MakeAccessible(*this);
}

game::Rect BoardWidget::CellRect(int cell) const {
    return game::CellRect(cell, game_.PiecesPerSide(), ScaleWidth(), ScaleHeight());
}

game::Rect BoardWidget::PieceRect(int cell) const { return game::Inset(CellRect(cell), game::PieceInset); }

QRect BoardWidget::CellPixels(int cell) const {
    // Each edge on its nearest pixel boundary, as the pieces are drawn.
    const game::Rect r = CellRect(cell);
    const auto pixels = [](double twips) { return platform::TwipsToPixels(twips); };
    return platform::SnapToPixels(QRectF(pixels(r.x), pixels(r.y), pixels(r.w), pixels(r.h)))
        .translated(BorderPixels, BorderPixels);
}

bool BoardWidget::OnCells(float x, float y) const { return game::OnBoard(x, y, ScaleWidth(), ScaleHeight()); }

int BoardWidget::CellAt(float x, float y) const {
    return static_cast<int>(game::CellAt(x, y, game_.PiecesPerSide(), ScaleWidth(), ScaleHeight()));
}

void BoardWidget::RefreshCell(int cell) {
    const game::Rect r = CellRect(cell);
    Refresh(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h));
}

// ---- Painting -----------------------------------------------------------------

void BoardWidget::paintEvent(QPaintEvent* event) {
    // Only what is exposed: while a piece is dragged over the board, each move
    // uncovers a thin strip of it, and only that strip is painted again.
    QPainter painter(this);
    // A board far larger than a screenful is painted a band at a time.
    const QRegion exposed = platform::BandedPaint::PaintNow(*this, painter, event->region());
    if (exposed.isEmpty()) return;
    if (exposed != event->region()) painter.setClipRegion(exposed);
    PaintBorder(painter, exposed);
    platform::PictureCanvas canvas(painter, InnerPixels(), exposed);
    if (game_.IsFinished()) {
        // The whole picture over the whole board, with no frames between the
        // pieces. Inner sizes on both sides: the picture lands exactly where its
        // pieces lay, and at any scale it covers the board to its edges.
        canvas.PaintPicture(picture_.Image(), 0, 0, ScaleWidth(), ScaleHeight(), 0, 0, picture_.Width(),
                            picture_.Height());
    } else {
        // Each cell's drawing lies inside the cell, so a cell the exposed part
        // does not reach is skipped whole.
        const game::Board& pieces = game_.Pieces();
        const game::GridRects cells(game_.PiecesPerSide(), ScaleWidth(), ScaleHeight());
        const game::GridRects parts(game_.PiecesPerSide(), picture_.Width(), picture_.Height());
        for (int cell = 0; cell < pieces.CellCount(); ++cell) {
            const game::Rect at = cells.At(cell);
            if (!canvas.Exposes(at.x, at.y, at.w, at.h)) continue;
            const CellMarks::Mark mark = marks_.At(cell);
            // The topmost first: the canvas leaves alone what is painted already.
            if (mark == CellMarks::Mark::OverPiece) PaintMark(canvas, at);
            PaintPiece(canvas, picture_.Image(), parts.At(pieces.PieceIn(cell)), at);
            if (mark == CellMarks::Mark::UnderPiece) PaintMark(canvas, at);
        }
    }
    canvas.FillRest(BackColor());
}

// ---- Input --------------------------------------------------------------------
// A finger comes as the mouse events Qt makes of it; the board tells its tap,
// drag and hold apart (BoardInput).

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    if (!input_) return;
    const Point at = TwipsOf(*event);
    if (FromFinger(*event))
        input_->FingerDown(at);
    else
        input_->Press(ButtonFromQt(event->button()), ModifiersFromQt(event->modifiers()), at);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!input_) return;
    const Point at = TwipsOf(*event);
    if (FromFinger(*event))
        input_->FingerMove(at);
    else
        input_->Move(ButtonsFromQt(event->buttons()), at);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!input_) return;
    if (FromFinger(*event))
        input_->FingerUp();
    else
        input_->Release(ButtonFromQt(event->button()));
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    const game::Key key = KeyFromQt(event->key());
    // Not the game's (or nobody to take it): on to the window.
    if (key == game::Key::None || !input_) {
        event->ignore();
        return;
    }
    event->accept();
    input_->Key(key, ModifiersFromQt(event->modifiers()), event->isAutoRepeat());
}

}  // namespace window
