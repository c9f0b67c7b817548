#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace window {

// A small window of its own showing the whole picture of the puzzle, as on
// the lid of a jigsaw's box: scaled to the window with its proportions kept,
// at the screen's own device pixels. It stays above the game's window (its
// owner) and the player may move and resize it; it only looks, and changes
// nothing of the game. Escape, or the window's close button, closes it.
class PictureWindow : public QWidget {
    Q_OBJECT
public:
    explicit PictureWindow(QWidget* owner);

    // The picture to show, and its name for the caption and screen readers.
    void ShowPicture(const QImage& picture, const QString& name);
    // The size the window keeps a picture of this size at (a large one is
    // shrunk once, through platform::ScaledPictures, so that it can be got
    // ready beside the window).
    static QSize PreviewSize(QSize picture);
    const QString& PictureName() const { return name_; }
    // Puts the window where the player last left it (QWidget::saveGeometry);
    // false when `geometry` says nothing usable.
    bool RestorePlace(const QByteArray& geometry);
    // The part of the window the picture fills, in the window's pixels.
    QRect PictureRect() const;

signals:
    // The player closed the window.
    void Closed();
    // The player moved or resized it.
    void Placed();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    QImage preview_;  // the picture, reduced once to no more than a screen needs
    QPixmap scaled_;  // the preview at the window's size, in device pixels
    QString name_;
    // Until the player sizes the window, each picture sizes it to itself.
    bool sizedByPlayer_ = false;
    QSize sizedForPicture_;
};

}  // namespace window
