#include "window/BoardView.h"

#include <algorithm>
#include <cmath>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTapAndHoldGesture>

#include "files/SourcePicture.h"
#include "game/Controls.h"
#include "game/Game.h"
#include "game/KeyboardPlay.h"
#include "platform/PictureBox.h"
#include "platform/PictureCanvas.h"
#include "platform/Twips.h"
#include "window/AssistMenu.h"
#include "window/BoardAccessibility.h"
#include "window/CursorFrame.h"
#include "window/HoldSign.h"
#include "window/QtInput.h"
#include "window/rules/Layout.h"

namespace window {
namespace {
const QColor BoardColour(64, 0, 64);
}  // namespace

BoardView::BoardView(QWidget* parent, game::Game& game, const files::SourcePicture& picture,
                     std::function<void(game::AnswerResult)> answered)
    : QObject(parent), game_(game), picture_(picture), answered_(std::move(answered)) {
    board_ = new platform::PictureBox(parent);
    board_->setObjectName(QStringLiteral("board"));
    board_->SetBackColor(BoardColour);
    board_->setMouseTracking(true);
    board_->Move(BoardLeft, BoardTop);
    board_->SetPainter([this](platform::PictureCanvas& canvas) { PaintBoard(canvas); });

    floating_ = new platform::PictureBox(parent);
    floating_->setObjectName(QStringLiteral("floatingPiece"));
    floating_->SetVisible(false);
    floating_->raise();
    floating_->SetPainter([this](platform::PictureCanvas& canvas) { PaintFloatingPiece(canvas); });

    // Over the floating piece too, so that a selected piece under the cursor
    // stays framed.
    frame_ = new CursorFrame(parent);
    frame_->setObjectName(QStringLiteral("cursorFrame"));
    frame_->raise();

    // The board is the one control that takes the keyboard.
    board_->setFocusPolicy(Qt::StrongFocus);
    board_->setFocus();
    connect(board_, &platform::PictureBox::KeyDown, this, [this](QKeyEvent* e) {
        const game::Key key = KeyFromQt(e->key());
        if (key == game::Key::None) return;  // not the game's: on to the window
        e->accept();
        answered_(game::PressKey(game_, key, ModifiersFromQt(e->modifiers()), e->isAutoRepeat()));
    });
    MakeAccessible(*this);

    connect(board_, &platform::PictureBox::MouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers modifiers, float x, float y) {
                PressOnBoard(ButtonFromQt(button), ModifiersFromQt(modifiers), x, y);
            });
    connect(board_, &platform::PictureBox::MouseMove, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers, float x, float y) {
                MoveOnBoard(ButtonsFromQt(buttons), x, y);
            });
    connect(board_, &platform::PictureBox::MouseUp, this,
            [this](Qt::MouseButton button) { ReleaseOnBoard(ButtonFromQt(button)); });
    // The board tells a finger's tap, drag and hold apart; on the floating
    // piece a finger is the left button, as on any other control.
    board_->SetFingersApart(true);
    connect(board_, &platform::PictureBox::FingerDown, this, &BoardView::FingerDownOnBoard);
    connect(board_, &platform::PictureBox::FingerMove, this, &BoardView::FingerMoveOnBoard);
    connect(board_, &platform::PictureBox::FingerUp, this, [this] { FingerUpOnBoard(); });
    holdSign_ = new HoldSign(parent);
    holdTimer_ = new QTimer(this);
    holdTimer_->setSingleShot(true);
    connect(holdTimer_, &QTimer::timeout, this, &BoardView::FingerHeld);
    connect(floating_, &platform::PictureBox::MouseDown, this, [this] {
        game_.MouseTookOver(0);
        game_.ClickFloatingPiece();
    });
}

BoardView::~BoardView() {
    ForgetAccessible(*this);
    // The boxes may outlive this view for a moment (they belong to the window).
    board_->SetPainter({});
    floating_->SetPainter({});
}

game::Rect BoardView::CellRect(int cell) const {
    return game::CellRect(cell, game_.PiecesPerSide(), board_->ScaleWidth(), board_->ScaleHeight());
}

game::Rect BoardView::PieceRect(int cell) const {
    return game::Inset(CellRect(cell), game::PieceInset);
}

QRect BoardView::CellPixels(int cell) const {
    // Each edge on its nearest pixel boundary, as the pieces are drawn.
    const game::Rect r = CellRect(cell);
    const auto pixels = [](double twips) { return platform::TwipsToPixels(twips); };
    return platform::SnapToPixels(QRectF(pixels(r.x), pixels(r.y), pixels(r.w), pixels(r.h)))
        .translated(platform::PictureBox::BorderPixels, platform::PictureBox::BorderPixels);
}

// ---- Showing the game -------------------------------------------------------

void BoardView::DrawWholeBoard() {
    // The floating piece is one cell of the board.
    const auto perSide = static_cast<float>(game_.PiecesPerSide());
    floating_->SetSize(board_->ScaleWidth() / perSide, board_->ScaleHeight() / perSide);
    ShowCursor();
    AnnounceBoard(*this);
    // Every cell anew, or the whole picture over the whole board: either way
    // no mark is left.
    marks_.assign(static_cast<std::size_t>(game_.Pieces().CellCount()) + 1, Mark::None);
    board_->Refresh();
}

void BoardView::DrawCells(const std::vector<int>& cells) {
    for (const int cell : cells) {
        const auto at = static_cast<std::size_t>(cell);
        if (at < marks_.size() && marks_[at] == Mark::OverPiece) marks_[at] = Mark::UnderPiece;
        RefreshCell(cell);
    }
    AnnounceCells(*this, cells);
}

void BoardView::RefreshCell(int cell) {
    const game::Rect r = CellRect(cell);
    board_->Refresh(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                    static_cast<float>(r.h));
}

void BoardView::ShowFloatingPiece(int piece, int cell, bool lifted) {
    const int perSide = game_.PiecesPerSide();
    // The copy starts at the corner of the piece's part of the picture and
    // spans a piece's drawn size.
    const game::Rect part = game::PiecePart(piece, perSide, picture_.Width(), picture_.Height());
    const game::Rect src = game::Inset(part, game::PieceInset);
    const int border = 2 * platform::PictureBox::BorderPixels;
    floatingCopy_ = {picture_.Image(), game::Rect{part.x, part.y, src.w, src.h}, PieceRect(cell),
                     QSize(std::max(1, floating_->width() - border), std::max(1, floating_->height() - border))};
    ringOnPiece_ = false;
    floating_->Refresh();
    const game::Rect at = CellRect(cell);
    floating_->Move(board_->Left() + static_cast<float>(at.x), board_->Top() + static_cast<float>(at.y));
    floating_->SetVisible(true);
    if (!lifted) {
        PlaceFrame();
        return;
    }
    // Read back, so that the offset holds whatever the box did to the position.
    grabOffset_ = {floating_->Left() - board_->Left(), floating_->Top() - board_->Top()};
    // A mouse press hides the cursor before it lifts; a piece lifted while the
    // cursor shows was lifted from the keyboard, and shows the cursor's frame.
    keysCarry_ = game_.CursorShown();
    if (keysCarry_) RingFloatingPiece();
    // The vacated cell shows as a black hole until the drop repaints it.
    const auto index = static_cast<std::size_t>(cell);
    if (index >= marks_.size()) marks_.resize(index + 1, Mark::None);
    marks_[index] = Mark::OverPiece;
    RefreshCell(cell);
    PlaceFrame();
}

void BoardView::HideFloatingPiece() {
    floating_->SetVisible(false);
    // It is drawn anew before it shows again; meanwhile it holds no picture.
    floatingCopy_ = {};
    ringOnPiece_ = false;
    PlaceFrame();
}
void BoardView::ShowCursor() {
    if (game_.CursorShown() && game_.CarryingPiece()) {
        // The keys take the piece: it shows the frame, and goes where the
        // cursor goes.
        if (!keysCarry_) RingFloatingPiece();
        keysCarry_ = true;
        LayFloatingPieceOver(game_.CursorCell());
    }
    PlaceFrame();
    AnnounceCursor(*this);
}

bool BoardView::FrameOnPiece() const {
    return keysCarry_ && game_.CursorShown() && game_.CarryingPiece() && floating_->Visible() &&
           CursorFrame::FitsIn(FloatingInner());
}

void BoardView::PlaceFrame() {
    const bool own = game_.CursorShown() && !FrameOnPiece();
    if (own) frame_->Surround(CellPixels(game_.CursorCell()).translated(board_->pos()));
    frame_->setVisible(own);
}

QRect BoardView::FrameRect() const {
    if (!game_.CursorShown()) return {};
    if (FrameOnPiece()) {
        const int b = platform::PictureBox::BorderPixels;
        return QRect(floating_->pos() + QPoint(b, b), FloatingInner());
    }
    return frame_->geometry();
}

void BoardView::LayFloatingPieceOver(int cell) {
    const game::Rect at = CellRect(cell);
    floating_->Move(board_->Left() + static_cast<float>(at.x), board_->Top() + static_cast<float>(at.y));
}

void BoardView::RingFloatingPiece() {
    ringOnPiece_ = true;
    floating_->Refresh();
}

QSize BoardView::FloatingInner() const {
    const int border = 2 * platform::PictureBox::BorderPixels;
    return QSize(std::max(0, floating_->width() - border), std::max(0, floating_->height() - border));
}

// ---- Painting -----------------------------------------------------------------

void BoardView::PaintBoard(platform::PictureCanvas& canvas) const {
    if (game_.IsFinished()) {
        // The whole picture over the whole board, with no frames between the
        // pieces. Inner sizes on both sides: the picture lands exactly where its
        // pieces lay, and at any scale it covers the board to its edges.
        canvas.PaintPicture(picture_.Image(), 0, 0, board_->ScaleWidth(), board_->ScaleHeight(), 0, 0,
                            picture_.Width(), picture_.Height());
        return;
    }
    // Each cell's drawing lies inside the cell, so a cell the exposed part does
    // not reach is skipped whole.
    const game::Board& pieces = game_.Pieces();
    const int perSide = game_.PiecesPerSide();
    const game::GridRects cells(perSide, board_->ScaleWidth(), board_->ScaleHeight());
    const game::GridRects parts(perSide, picture_.Width(), picture_.Height());
    for (int cell = 1; cell <= pieces.CellCount(); ++cell) {
        const game::Rect at = cells.At(cell);
        if (!canvas.Exposes(at.x, at.y, at.w, at.h)) continue;
        const auto index = static_cast<std::size_t>(cell);
        const Mark mark = index < marks_.size() ? marks_[index] : Mark::None;
        // The topmost first: the canvas leaves alone what is painted already.
        if (mark == Mark::OverPiece) PaintMark(canvas, at);
        PaintPiece(canvas, parts.At(pieces.PieceIn(cell)), at);
        if (mark == Mark::UnderPiece) PaintMark(canvas, at);
    }
}

void BoardView::PaintPiece(platform::PictureCanvas& canvas, const game::Rect& part, const game::Rect& cell) const {
    const game::Rect src = game::Inset(part, game::PieceInset);
    const game::Rect dst = game::Inset(cell, game::PieceInset);
    canvas.PaintPicture(picture_.Image(), static_cast<float>(dst.x), static_cast<float>(dst.y),
                        static_cast<float>(dst.w), static_cast<float>(dst.h),
                        static_cast<float>(src.x), static_cast<float>(src.y),
                        static_cast<float>(src.w), static_cast<float>(src.h));
}

void BoardView::PaintMark(platform::PictureCanvas& canvas, const game::Rect& cell) const {
    // From the cell's corner over a piece's drawn size.
    const game::Rect size = game::Inset(cell, game::PieceInset);
    const auto left = static_cast<float>(cell.x), top = static_cast<float>(cell.y);
    canvas.FillBox(left, top, left + static_cast<float>(size.w), top + static_cast<float>(size.h), Qt::black);
}

void BoardView::PaintFloatingPiece(platform::PictureCanvas& canvas) const {
    const FloatingCopy& c = floatingCopy_;
    // A box grown since (a new layout while the piece is up) shows the piece as
    // it was cut then.
    canvas.Limit(0, 0, platform::PixelsToTwips(c.within.width()), platform::PixelsToTwips(c.within.height()));
    if (ringOnPiece_) CursorFrame::PaintRing(canvas, c.within);
    canvas.PaintPicture(c.picture, 0, 0, static_cast<float>(c.size.w), static_cast<float>(c.size.h),
                        static_cast<float>(c.from.x), static_cast<float>(c.from.y),
                        static_cast<float>(c.from.w), static_cast<float>(c.from.h));
}

// ---- The mouse on the board --------------------------------------------------

Point BoardView::BoardCorner() const { return {board_->Left(), board_->Top()}; }

void BoardView::PressOnBoard(game::MouseButton button, game::Modifiers modifiers, float x, float y) {
    // The border around the board is not a cell of it.
    if (!game::OnBoard(x, y, board_->ScaleWidth(), board_->ScaleHeight())) {
        game_.MouseTookOver(0);
        return;
    }
    const auto cell = static_cast<int>(
        game::CellAt(x, y, game_.PiecesPerSide(), board_->ScaleWidth(), board_->ScaleHeight()));
    game_.MouseTookOver(cell);
    ActOn(game::ActionForPress(button, modifiers), cell, x, y);
}

void BoardView::ActOn(game::BoardAction action, int cell, float x, float y) {
    switch (action) {
        case game::BoardAction::Nothing: break;
        case game::BoardAction::Take:
            if (game_.Take(cell) == game::TakeResult::Lifted) press_ = {x, y};
            break;
        case game::BoardAction::SendHome: game_.SendHome(cell); break;
        case game::BoardAction::Fetch: game_.Fetch(cell); break;
        case game::BoardAction::SendHomeAndFetch: game_.SendHomeAndFetch(cell); break;
    }
}

void BoardView::MoveOnBoard(game::MouseButtons buttons, float x, float y) {
    if (keysCarry_ || !game_.CarryingPiece() || !game::CarriesDrag(buttons)) return;
    // The floating piece follows even while it is out of sight (after a switch
    // to Swap Mode), so that a later drop lands where the pointer is.
    if (const auto to = FollowPosition(BoardCorner(), {x, y}, press_, grabOffset_))
        floating_->Move(to->x, to->y);
}

void BoardView::ReleaseOnBoard(game::MouseButtons button) {
    if (keysCarry_ || !game_.CarryingPiece() || !game::CarriesDrag(button)) return;
    // The piece lands in the cell under its middle, or the nearest one.
    const game::Rect size = PieceRect(game_.LiftedCell());
    const Point centre = FloatingCentre({floating_->Left(), floating_->Top()}, BoardCorner(), size.w, size.h);
    game_.Drop(static_cast<int>(game::CellAt(
        centre.x, centre.y, game_.PiecesPerSide(), board_->ScaleWidth(), board_->ScaleHeight())));
}

// ---- A finger on the board ----------------------------------------------------

void BoardView::FingerDownOnBoard(float x, float y) {
    // The platform's drag distance, in the board's twips.
    const auto distance =
        static_cast<float>(QGuiApplication::styleHints()->startDragDistance()) * platform::TwipsPerPixel;
    finger_.Down({x, y}, distance);
    StopHold();
    // A finished board takes no moves, and the border is no cell: nothing to offer.
    if (game_.IsFinished() || !game::OnBoard(x, y, board_->ScaleWidth(), board_->ScaleHeight())) return;
    // As long as the platform waits for a tap-and-hold.
    const int holdMs = QTapAndHoldGesture::timeout();
    holdTimer_->start(holdMs);
    const QPoint at(platform::PictureBox::BorderPixels + static_cast<int>(std::floor(x / platform::TwipsPerPixel)),
                    platform::PictureBox::BorderPixels + static_cast<int>(std::floor(y / platform::TwipsPerPixel)));
    holdSign_->Start(board_->mapToParent(at), holdMs);
}

void BoardView::FingerMoveOnBoard(float x, float y) {
    if (finger_.Moved({x, y})) {
        // A drag: from where the finger came down, as the left button's.
        StopHold();
        PressOnBoard(game::MouseButton::Left, {}, finger_.Start().x, finger_.Start().y);
    }
    if (finger_.Gesture() == FingerGesture::Drag) MoveOnBoard(game::MouseButton::Left, x, y);
}

void BoardView::FingerUpOnBoard() {
    const Point start = finger_.Start();
    switch (finger_.Up()) {
        case FingerGesture::Tap:
            // A left click where the finger came down, however it wobbled.
            StopHold();
            PressOnBoard(game::MouseButton::Left, {}, start.x, start.y);
            ReleaseOnBoard(game::MouseButton::Left);
            break;
        case FingerGesture::Drag: ReleaseOnBoard(game::MouseButton::Left); break;
        default: break;  // a hold: its menu does the rest
    }
}

void BoardView::FingerHeld() {
    if (!finger_.HoldTimeOver() || game_.IsFinished()) {
        StopHold();
        return;
    }
    const Point at = finger_.Start();
    const auto cell = static_cast<int>(
        game::CellAt(at.x, at.y, game_.PiecesPerSide(), board_->ScaleWidth(), board_->ScaleHeight()));
    game_.MouseTookOver(cell);
    holdSign_->Complete();
    auto* menu = new AssistMenu(board_, [this, cell, at](game::BoardAction action) {
        ActOn(action, cell, at.x, at.y);
    });
    connect(menu, &QMenu::aboutToHide, this, &BoardView::StopHold);
    // Beside the fingertip, so that the finger hides none of it.
    const int aside = FingerPixels(board_->logicalDpiY()) / 2;
    menu->popup(holdSign_->mapToGlobal(holdSign_->rect().center()) + QPoint(aside, aside));
}

void BoardView::StopHold() {
    holdTimer_->stop();
    holdSign_->Stop();
}

}  // namespace window
