#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QtGlobal>
#include <optional>
#include <vector>

class QPainter;
class QWidget;

namespace platform {

// Paints a very large window a band of rows at a time, from the top, one band
// a turn of the event loop, so that the window keeps answering while it does.
//
// Why: the first paint of a window that has just grown writes every byte of a
// new window buffer. A picture shown at its own size on a large screen makes a
// window of 6000 x 4000 pixels and more, whose buffer of 94 MB took a third of
// a second to paint in one go on a slow machine; any repaint of a board that
// size costs nearly as much. In bands, each turn paints for about a frame's
// time and the window's other work (a timer, a menu, the window manager's
// ping) comes in between.
//
// Until its band comes, a row shows what the window buffer held (black in a
// new buffer). Windows and repaints up to a full-HD screenful are painted at
// once as always. Only painting on the screen is banded: a grab of a widget or
// a print paints everything at once.
class BandedPaint {
public:
    // The largest repaint painted at once, in device pixels: a full-HD screen.
    static constexpr qint64 LargestAtOnce = 1920 * 1080;
    // The first band's size in device pixels, before the machine's speed is
    // known; the bands after it are sized to take about TurnTimeNs each.
    static constexpr qint64 FirstBandPixels = 1'000'000;
    static constexpr qint64 TurnTimeNs = 16'000'000;

    explicit BandedPaint(QWidget& window);
    BandedPaint(const BandedPaint&) = delete;
    BandedPaint& operator=(const BandedPaint&) = delete;

    // The part of `region` (in `widget`'s own pixels) that `painter`, begun on
    // `widget` in its paint event, is to paint now; the rest is painted again
    // on the turns that follow. Widgets of windows that are not banded (no
    // FixedSizeWindow) paint the whole region.
    static QRegion PaintNow(QWidget& widget, const QPainter& painter, const QRegion& region);

    // The window has a new size, and its buffer with it: the whole window is
    // painted again, in bands if it is large.
    void Resized();

    // Whether some rows still wait for their band.
    bool Waiting() const { return paintableTo_.has_value(); }

private:
    QRegion Now(QWidget& widget, const QPainter& painter, const QRegion& region);
    void StartAt(int row);
    void NextBand();
    int RowsPerTurn() const;

    QWidget& window_;
    // While banding, the window's rows above this one may be painted; all of
    // them when there is none.
    std::optional<int> paintableTo_;
    // The widgets that left rows unpainted: each is asked to paint the next
    // band (a window's own update would not reach them, as Qt leaves out what
    // opaque children cover).
    std::vector<QPointer<QWidget>> waiting_;
    QTimer nextBand_;
    // The band being painted: since its first paint, and how many device
    // pixels it has painted; the last band's pixels, and what a pixel cost
    // in it (0: not known yet).
    QElapsedTimer bandClock_;
    qint64 bandPixels_ = 0, lastBandPixels_ = 0;
    double nsPerPixel_ = 0;
};

}  // namespace platform
