#pragma once

#include <QColor>
#include <QMainWindow>

namespace platform {

// A fixed-size top-level window measured in twips. Width and Height are its
// outer size, frame and title bar included where the window system adds them;
// the client area is what remains and holds the menu bar at its top. Controls
// are placed in the area below the menu bar.
class Form : public QMainWindow {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetWidth(float twips);
    void SetHeight(float twips);

    // The outer top-left corner on the screen.
    float Left() const;
    float Top() const;
    void SetLeft(float twips) { Move(twips, Top()); }
    void SetTop(float twips) { Move(Left(), twips); }
    void Move(float left, float top);

    bool Minimized() const { return isMinimized(); }

    QColor BackColor() const;
    void SetBackColor(const QColor& color);
    static QColor ButtonFace();

    // Where controls go: the client area below the menu bar.
    QWidget* Client() const { return client_; }

    // Puts the window in the middle of the screen it will open on.
    void CentreOnScreen();

protected:
    void showEvent(QShowEvent*) override;

private:
    void ApplySize();
    QSize FrameExtra() const;

    QWidget* client_;
    float width_ = 0, height_ = 0;
};

}  // namespace platform
