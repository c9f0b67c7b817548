#include "window/PictureWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QPainter>
#include <algorithm>

#include "platform/ScaledPictures.h"

namespace window {
namespace {

// The most device pixels along the preview's longer side: enough for the
// window on any screen, so that a 24-megapixel photograph is reduced once and
// not at every resize.
constexpr int PreviewSide = 2048;
// The window's first size: the picture within this many pixels.
constexpr int FirstSide = 320;

}  // namespace

PictureWindow::PictureWindow(QWidget* owner) : QWidget(owner, Qt::Tool) {
    setObjectName(QStringLiteral("pictureWindow"));
    setMinimumSize(64, 48);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached by the keyboard too (Escape closes it).
    setFocusPolicy(Qt::StrongFocus);
}

QSize PictureWindow::PreviewSize(QSize picture) {
    if (picture.width() <= PreviewSide && picture.height() <= PreviewSide) return picture;
    return picture.scaled(PreviewSide, PreviewSide, Qt::KeepAspectRatio);
}

void PictureWindow::ShowPicture(const QImage& picture, const QString& name) {
    name_ = name;
    const QString caption = tr("Whole picture: %1").arg(name);
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAccessibleDescription(tr("The picture the puzzle is cut from, whole."));
    const QSize previewSize = PreviewSize(picture.size());
    preview_ = previewSize == picture.size() ? picture : platform::ScaledPictures::At(picture, previewSize, previewSize);
    scaled_ = QPixmap();
    if (!sizedByPlayer_ && !preview_.isNull()) {
        // The picture, no larger than a small window.
        const QSize first = preview_.size().boundedTo(QSize(FirstSide, FirstSide));
        sizedForPicture_ = preview_.size().scaled(first, Qt::KeepAspectRatio).expandedTo(minimumSize());
        resize(sizedForPicture_);
    }
    update();
}

bool PictureWindow::RestorePlace(const QByteArray& geometry) {
    if (geometry.isEmpty() || !restoreGeometry(geometry)) return false;
    sizedByPlayer_ = true;
    return true;
}

QRect PictureWindow::PictureRect() const {
    if (preview_.isNull()) return {};
    const QSize fitted = preview_.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PictureWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const QRect target = PictureRect();
    if (target.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(target.size()) * ratio).toSize();
    if (scaled_.size() != devicePixels) {
        // Resampled once for this size, straight to the screen's pixels.
        scaled_ = QPixmap::fromImage(
            preview_.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    p.drawPixmap(target.topLeft(), scaled_);
}

void PictureWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!isVisible()) return;
    if (e->size() != sizedForPicture_) sizedByPlayer_ = true;
    emit Placed();
}

void PictureWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (isVisible()) emit Placed();
}

void PictureWindow::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    emit Closed();
}

void PictureWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace window
