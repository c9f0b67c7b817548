#include "window/WindowLayout.h"

#include <cmath>

#include "files/SourcePicture.h"
#include "game/Geometry.h"
#include "platform/Desktop.h"
#include "platform/FixedSizeWindow.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "window/BoardView.h"
#include "window/BoardWidget.h"
#include "window/FloatingPieceWidget.h"
#include "window/StatusLine.h"
#include "window/rules/Layout.h"

namespace window {

WindowLayout::WindowLayout(platform::FixedSizeWindow& window, BoardView& board, StatusLine& status,
                           const files::SourcePicture& picture, const platform::Desktop& desktop)
    : window_(window), board_(board), status_(status), picture_(picture), desktop_(desktop) {}

QSizeF WindowLayout::Room() const {
    QSizeF room = desktop_.AvailableArea();
    // A frame the window system reports is part of the window's outer size
    // already; one drawn round it unseen must find room too.
    const QSize seen = window_.frameGeometry().size() - window_.size();
    if (seen.isNull()) room -= desktop_.UnseenFrame();
    return room;
}

LayoutInput WindowLayout::Input(int piecesPerSide) const {
    const QSizeF room = Room();
    LayoutInput in;
    // The picture is measured with the frame a box would put round it.
    in.pictureWidth = picture_.Width() + platform::PictureBox::BorderTwips;
    in.pictureHeight = picture_.Height() + platform::PictureBox::BorderTwips;
    in.normalScale = normalScale_;
    in.availableWidth = static_cast<float>(room.width());
    in.availableHeight = static_cast<float>(room.height());
    in.boxBorder = platform::PictureBox::BorderTwips;
    in.piecesPerSide = piecesPerSide;
    in.menuBarWidth = window_.MenuBarWidth();
    return in;
}

std::function<QSize(QSize picture)> WindowLayout::PiecesPictureSizeFor(int piecesPerSide) const {
    const LayoutInput now = Input(piecesPerSide);
    const QSizeF room = Room();
    const double ratio = board_.Board()->devicePixelRatioF();
    return [now, room, ratio](QSize picture) {
        LayoutInput in = now;
        in.pictureWidth = static_cast<float>(platform::PixelsToTwips(picture.width())) + in.boxBorder;
        in.pictureHeight = static_cast<float>(platform::PixelsToTwips(picture.height())) + in.boxBorder;
        // As LayOutNewPicture decides.
        if (in.normalScale &&
            !FitsAtNormalScale(in, static_cast<float>(room.width()), static_cast<float>(room.height())))
            in.normalScale = false;
        const LayoutResult out = ComputeLayout(in);
        // A piece shows its part of the picture, less its inset, on its cell,
        // less its inset: the picture is resized by that ratio (each piece
        // differs by a rounding, which the resized copy serves).
        const auto side = [&](int picturePixels, float boardOuter) {
            const double part = platform::PixelsToTwips(picturePixels) / in.piecesPerSide - 2.0 * game::PieceInset;
            const double cell = double(boardOuter - in.boxBorder) / in.piecesPerSide - 2.0 * game::PieceInset;
            if (part <= 0 || cell <= 0) return 0;
            return static_cast<int>(std::lround(picturePixels * cell * ratio / part));
        };
        return QSize(side(picture.width(), out.boardWidth), side(picture.height(), out.boardHeight));
    };
}

void WindowLayout::LayOut(int piecesPerSide) {
    if (window_.Minimized()) return;
    const LayoutResult out = ComputeLayout(Input(piecesPerSide));

    scaleFactor_ = out.scaleFactor;
    board_.Board()->SetSize(out.boardWidth, out.boardHeight);
    board_.FloatingPiece()->SetSize(out.pieceWidth, out.pieceHeight);
    window_.SetWidth(out.windowWidth);
    window_.SetHeight(out.windowHeight);
    board_.Board()->SetLeft(out.boardLeft);
    status_.Arrange();
}

void WindowLayout::LayOutNewPicture(int piecesPerSide) {
    if (normalScale_ && !window_.Minimized()) {
        const QSizeF room = Room();
        if (!FitsAtNormalScale(Input(piecesPerSide), static_cast<float>(room.width()),
                               static_cast<float>(room.height()))) {
            SwitchScale(piecesPerSide);
            return;
        }
    }
    LayOut(piecesPerSide);
    if (normalScale_) KeepOnScreen();
}

void WindowLayout::KeepOnScreen() {
    if (window_.Minimized() || !desktop_.PlacesWindows()) return;
    const QSizeF room = desktop_.AvailableArea();
    const QPointF origin = desktop_.AvailableOrigin();
    const WindowPlace now{window_.Left(), window_.Top()};
    // The window as it lies, on whole pixels, so that it ends inside to the pixel.
    auto onPixels = [](float twips) {
        return static_cast<float>(std::round(twips / platform::TwipsPerPixel) * platform::TwipsPerPixel);
    };
    const WindowPlace inside =
        PlaceInside(now, onPixels(window_.Width()), onPixels(window_.Height()), static_cast<float>(origin.x()),
                    static_cast<float>(origin.y()), static_cast<float>(room.width()),
                    static_cast<float>(room.height()));
    if (inside.left != now.left || inside.top != now.top) window_.Move(inside.left, inside.top);
}

void WindowLayout::SwitchScale(int piecesPerSide) {
    // Where the desktop places windows itself (Wayland), the window is neither
    // moved nor asked where it is: its place there is unknown to the program,
    // and one read back would be made up.
    const bool places = desktop_.PlacesWindows();
    if (normalScale_ && places) {
        savedLeft_ = window_.Left();
        savedTop_ = window_.Top();
    }
    normalScale_ = !normalScale_;
    if (places) {
        if (normalScale_)
            window_.Move(savedLeft_, savedTop_);
        else
            window_.Move(static_cast<float>(desktop_.AvailableOrigin().x()),
                         static_cast<float>(desktop_.AvailableOrigin().y()));
    }
    LayOut(piecesPerSide);
}

void WindowLayout::CentreOnScreen() const {
    if (desktop_.PlacesWindows()) window_.CentreOnScreen();
}

}  // namespace window
