#pragma once

#include <QColor>
#include <QMainWindow>
#include <QSize>
#include <optional>

#include "platform/BandedPaint.h"

namespace platform {

// A top-level window of a fixed size, measured in twips. Width and Height are
// its outer size, frame and title bar included where the window system adds
// them: the game's layout rules size the whole window (outer size), not its
// inside, so that a picture and its board fit the screen as they always have.
// The client area is what remains and holds the menu bar at its top; the game's
// parts are placed in the area below the menu bar. The player cannot resize it.
//
// Under a window manager the frame is known only once the manager has framed
// the mapped window, and it may change later. The window keeps the outer size it
// was given whenever it learns of a frame (the window is moved, resized or
// exposed), and says so with FrameChanged, so that anything measured with the
// frame (MenuBarWidth) can be laid out again.
class FixedSizeWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit FixedSizeWindow(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetWidth(float twips);
    void SetHeight(float twips);

    // The outer top-left corner on the screen.
    float Left() const;
    float Top() const;
    void Move(float left, float top);

    bool Minimized() const { return isMinimized(); }

    QColor BackColor() const;
    void SetBackColor(const QColor& color);
    static QColor ButtonFace();

    // Where controls go: the client area below the menu bar.
    QWidget* Client() const { return client_; }

    // How the window is painted when it is very large.
    BandedPaint& Bands() { return bands_; }

    // The narrowest outer width, in twips, at which the menu bar shows every
    // menu title in one row (none of them folded away behind its overflow
    // button), with the frame as far as it is known.
    float MenuBarWidth() const;

    // Puts the window in the middle of the screen it will open on.
    void CentreOnScreen();

signals:
    // The window system has given the window a frame of another size; the outer
    // size is already kept.
    void FrameChanged();

protected:
    void showEvent(QShowEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplySize();
    void FollowFrame();
    QSize FrameExtra() const;

    BandedPaint bands_{*this};
    QWidget* client_;
    float width_ = 0, height_ = 0;
    // Outer less client size: as last reported by the window system while the
    // window was shown (none before it first is).
    QSize frame_{0, 0};
    bool watchingExposure_ = false;
    // The colour last set: setting the same again (every new deal does) is
    // skipped, as a new palette makes Qt resolve it for every child.
    std::optional<QColor> backColor_;
};

}  // namespace platform
