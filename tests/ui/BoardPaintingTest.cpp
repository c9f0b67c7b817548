// The board is painted from the picture resized once per scale, piece by piece
// copied from that; these tests hold it against pieces resized one by one from
// the full picture, and check that a drag asks nothing of the board and that
// the board then paints only what the floating piece uncovers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "game/Geometry.h"
#include "fixtures/PictureFixtures.h"
#include "support/PaintCounter.h"
#include "support/TestDesktop.h"
#include "support/Driver.h"
#include "ui/PixelEdges.h"
#include "support/ReferenceBoard.h"

namespace {

using window::JigsawWindow;

using driver::BoardColour;

// Waves some twenty to a side, so that a piece a pixel out of place shows.
QImage Photograph(int width, int height) { return fixtures::WavyPhotograph(width, height, 20, 7); }

using pixel_edges::Edge;

// The board as it is painted when every piece is resized on its own from the
// full picture: each piece's cell edges go to their nearest pixel boundaries,
// and the part of the picture that maps onto those pixels is averaged down (or
// interpolated up) to them.
QImage PiecesResizedOneByOne(const JigsawWindow& w) {
    QImage out(driver::BoardImage(w).size(), QImage::Format_RGB32);
    out.fill(BoardColour);
    const QImage& picture = w.Picture().Image();
    for (int cell = 0; cell < w.Game().Pieces().CellCount(); ++cell) {
        const game::Rect dst = game::Inset(
            game::CellRect(cell, w.Game().PiecesPerSide(), w.Board()->ScaleWidth(), w.Board()->ScaleHeight()), 10);
        const game::Rect src = game::Inset(
            game::PiecePart(w.Game().Pieces().PieceInCell()[cell], w.Game().PiecesPerSide(), w.Picture().Width(), w.Picture().Height()), 10);
        const int left = Edge(dst.x / double{platform::TwipsPerPixel}), top = Edge(dst.y / double{platform::TwipsPerPixel});
        const QRect dest(left, top, Edge((dst.x + dst.w) / double{platform::TwipsPerPixel}) - left, Edge((dst.y + dst.h) / double{platform::TwipsPerPixel}) - top);
        driver::DrawResampled(out, QPoint(0, 0), picture, dest,
                              QRectF(dst.x / double{platform::TwipsPerPixel}, dst.y / double{platform::TwipsPerPixel}, dst.w / double{platform::TwipsPerPixel}, dst.h / double{platform::TwipsPerPixel}),
                              QRectF(src.x / double{platform::TwipsPerPixel}, src.y / double{platform::TwipsPerPixel}, src.w / double{platform::TwipsPerPixel}, src.h / double{platform::TwipsPerPixel}));
    }
    return out;
}

struct Difference {
    double mean = 0;    // per channel, over every pixel
    double worst = 0;   // per channel
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q)), dg = std::abs(qGreen(p) - qGreen(q)),
                      db = std::abs(qBlue(p) - qBlue(q));
            d.mean += dr + dg + db;
            d.worst = std::max<double>({d.worst, double(dr), double(dg), double(db)});
            ++n;
        }
    d.mean /= 3.0 * double(n);
    return d;
}

TEST(BoardPainting, PiecesFromThePictureResizedOnceMatchPiecesResizedOneByOne) {
    struct Case {
        const char* name;
        int width, height, perSide;
        float screenWidth, screenHeight;  // pixels
        bool fitScreen;
    };
    const Case cases[] = {
        {"a camera photograph shrunk to a full-HD screen", 4800, 3200, 12, 1920, 1080, true},
        {"a photograph halved, few pieces", 1600, 1000, 3, 1024, 768, true},
        {"a small picture enlarged", 160, 110, 5, 1024, 768, true},
        {"a picture a little enlarged, many pieces", 400, 274, 11, 1024, 768, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver::Desktop().screen = QSizeF(c.screenWidth * platform::TwipsPerPixel, c.screenHeight * platform::TwipsPerPixel);
        auto w = driver::OpenGame();
        driver::Choose(w->Menu().piecesPerSide[c.perSide]);
        if (c.fitScreen) driver::Choose(w->Menu().fitScreen);
        driver::PutPictureInPlay(*w, Photograph(c.width, c.height));
        const Difference d = Compare(driver::BoardImage(*w), PiecesResizedOneByOne(*w));
        // A piece may sit up to half a board pixel off where it would be resized
        // alone, which over these waves comes to some 8 to 14 at the steepest
        // places and 1 to 2 on average (a whole pixel off gives up to 4.5 and 20).
        EXPECT_LE(d.mean, 2.5);
        EXPECT_LE(d.worst, 16);
        // The whole picture (the solved board) too.
        driver::Choose(w->Menu().unscrambled);
        const QImage shown = driver::BoardImage(*w);
        QImage whole(shown.size(), QImage::Format_RGB32);
        {
            QPainter p(&whole);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QImage& picture = w->Picture().Image();
            if (picture.width() > whole.width())
                p.drawImage(0, 0, picture.scaled(whole.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            else
                p.drawImage(QRectF(whole.rect()), picture, QRectF(picture.rect()));
        }
        const Difference solved = Compare(shown, whole);
        EXPECT_LE(solved.mean, 2.5);
        EXPECT_LE(solved.worst, 16);
    }
    driver::Desktop().screen = QSizeF(0, 0);
}

TEST(BoardPainting, ADragDrawsNothingOnTheBoardAndPutsBackOnlyWhatItUncovers) {
    auto w = driver::OpenGame();
    driver::Choose(w->Menu().piecesPerSide[4]);
    const QPointF press = driver::CellCentre(*w, 5);
    driver::Press(*w, w->Board(), press);
    QApplication::processEvents();
    ASSERT_TRUE(w->Game().Dragging());
    const QImage board = driver::BoardImage(*w);
    const int pieceArea = w->FloatingPiece()->width() * w->FloatingPiece()->height();
    driver::PaintCounter painted(w->Board());

    for (int step = 1; step <= 6; ++step) {
        const qint64 before = painted.pixels;
        // Where the piece lay, in the board's pixels.
        const QRect uncovered = w->FloatingPiece()->geometry().translated(-w->Board()->pos());
        painted.region = QRegion();
        driver::MoveTo(*w, w->Board(), press + QPointF(step * 60, step * 45));  // 4 by 3 pixels
        QApplication::processEvents();
        const qint64 repainted = painted.pixels - before;
        // Only the strips along two edges of the floating piece come back:
        // nothing is drawn on the board, nothing beyond where the piece lay is
        // painted again.
        EXPECT_GT(repainted, 0) << step;
        EXPECT_LT(repainted, pieceArea / 4) << step;
        EXPECT_TRUE(painted.region.subtracted(uncovered).isEmpty()) << step;
    }
    EXPECT_TRUE(driver::BoardImage(*w) == board);

    // What a repaint of a part puts there is what a repaint of the whole does:
    // strips inside the board, across its border, and at its corner.
    const QImage full = w->Board()->grab().toImage();
    const int W = w->Board()->width(), H = w->Board()->height();
    const QRegion parts = QRegion(3, 40, 57, 5) + QRegion(0, 100, W, 3) + QRegion(W - 9, 0, 9, H / 2) +
                          QRegion(W - 20, H - 20, 20, 20);
    QImage partly(full.size(), QImage::Format_RGB32);
    partly.fill(Qt::green);
    w->Board()->render(&partly, QPoint(), parts);
    int wrong = 0;
    for (const QRect& r : parts)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) wrong += partly.pixel(x, y) != full.pixel(x, y);
    EXPECT_EQ(wrong, 0);
    driver::Release(*w, w->Board(), press);
}

}  // namespace
