// The board and the floating piece at the screen's own pixels. On a
// high-density screen every piece is the picture resampled to device pixels
// (not drawn at logical pixels and then enlarged), the frames between pieces
// stay at least a device pixel wide, and the floating piece is cut from the
// same resampled picture as the board.
//
// These tests hold at whatever device pixel ratio the window has: CTest runs
// them at 1 with the other window tests, and again at 1.25, 1.5 and 2
// (QT_SCALE_FACTOR) and on an X server whose screen reports 144 and 192 dots
// per inch (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "game/Geometry.h"
#include "fixtures/PictureFixtures.h"
#include "support/Driver.h"
#include "support/KnownBoard.h"
#include "ui/PixelEdges.h"
#include "support/ReferenceBoard.h"

namespace {

using window::JigsawWindow;

const QRgb BoardColour = driver::BoardColour.rgb();

using pixel_edges::Edge;
using pixel_edges::Snap;

// What the window shows, in its device pixels: it is rendered just as the
// window system has it painted, every widget at its place in the window.
QImage WindowPixels(JigsawWindow& w) {
    QApplication::processEvents();
    QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1);
    return shot;
}

// Where a box paints a rectangle of its inner area (twips) in the window's
// device pixels at `ratio`: from the whole device pixel nearest the box's
// corner (`base`), `exact` before its edges go to the nearest pixel boundaries,
// worked out just as the box does, so that an edge exactly halfway between two
// pixels goes the same way.
struct Placed {
    QPoint base;
    QRectF exact;
    QRect Pixels() const { return Snap(exact).translated(base); }
    QRectF Exact() const { return exact.translated(base); }
};

Placed Place(const JigsawWindow& w, const platform::PictureBox* box, const QRectF& twips, double ratio) {
    const QPoint corner = box->mapTo(&w, QPoint(0, 0));
    const double tx = corner.x() * ratio, ty = corner.y() * ratio;
    const int border = platform::PictureBox::BorderPixels;
    const QPointF origin(border * ratio - (std::round(tx) - tx), border * ratio - (std::round(ty) - ty));
    const double k = ratio / platform::TwipsPerPixel;
    return {QPoint(static_cast<int>(std::round(tx)), static_cast<int>(std::round(ty))),
            QRectF(origin.x() + twips.x() * k, origin.y() + twips.y() * k, twips.width() * k, twips.height() * k)};
}

// A box's inner area in the window's device pixels.
QRect InnerArea(const JigsawWindow& w, const platform::PictureBox* box, double ratio) {
    const int border = 2 * platform::PictureBox::BorderPixels;
    return Place(w, box, QRectF(0, 0, (box->width() - border) * double{platform::TwipsPerPixel}, (box->height() - border) * double{platform::TwipsPerPixel}), ratio)
        .Pixels();
}

// The part `source` (picture pixels) of the picture resampled on its own into
// the pixels of `place`, drawn into `into` whose corner lies at `origin`:
// averaged when shrinking, interpolated when enlarging.
void DrawResampled(QImage& into, QPoint origin, const QImage& picture, const Placed& place,
                   const QRectF& source) {
    driver::DrawResampled(into, origin, picture, place.Pixels(), place.Exact(), source);
}

// The board's inner area as it should be at `ratio`: every piece cut from the
// picture and resampled on its own to those pixels, in its frame of board
// colour (or the whole picture, once the puzzle is finished).
QImage ExpectedBoard(const JigsawWindow& w, double ratio) {
    const QRect inner = InnerArea(w, w.Board(), ratio);
    QImage out(inner.size(), QImage::Format_RGB32);
    out.fill(BoardColour);
    const QImage& picture = w.Picture().Image();
    const int perSide = w.Game().PiecesPerSide();
    if (w.Game().IsFinished()) {
        const QRectF all(0, 0, w.Board()->ScaleWidth(), w.Board()->ScaleHeight());
        DrawResampled(out, inner.topLeft(), picture, Place(w, w.Board(), all, ratio),
                      QRectF(picture.rect()));
        return out;
    }
    for (int cell = 0; cell < w.Game().Pieces().CellCount(); ++cell) {
        const game::Rect dst = w.View().PieceRect(cell);
        const game::Rect src = game::Inset(
            game::PiecePart(w.Game().Pieces().PieceIn(cell), perSide, w.Picture().Width(), w.Picture().Height()),
            game::PieceInset);
        DrawResampled(out, inner.topLeft(), picture, Place(w, w.Board(), QRectF(dst.x, dst.y, dst.w, dst.h), ratio),
                      QRectF(src.x / double{platform::TwipsPerPixel}, src.y / double{platform::TwipsPerPixel}, src.w / double{platform::TwipsPerPixel}, src.h / double{platform::TwipsPerPixel}));
    }
    return out;
}

struct Difference {
    double mean = 0;   // per channel, over every pixel
    double worst = 0;  // per channel
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    const int w = std::min(a.width(), b.width()), h = std::min(a.height(), b.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int dr = std::abs(qRed(p) - qRed(q)), dg = std::abs(qGreen(p) - qGreen(q)),
                      db = std::abs(qBlue(p) - qBlue(q));
            d.mean += dr + dg + db;
            d.worst = std::max<double>({d.worst, double(dr), double(dg), double(db)});
        }
    d.mean /= 3.0 * w * h;
    return d;
}

// Something like a photograph with detail down to its pixels: broad colour,
// waves, fine stripes four pixels apart and a grain.
QImage DetailedPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 29) - 4;
            const int stripe = (x / 2) % 2 ? 70 : -70;
            const double u = double(x) / width, v = double(y) / height;
            const int r = static_cast<int>(128 + 50 * std::sin(u * 40)) + stripe + grain;
            const int g = static_cast<int>(128 + 50 * std::sin(v * 30)) + stripe + grain;
            const int b = static_cast<int>(128 + 40 * std::sin((u + v) * 20)) + grain;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

// Smooth enough that a piece half a pixel off shows as a small difference.
QImage Photograph(int width, int height) { return fixtures::WavyPhotograph(width, height, 10, 5); }

// How much fine detail the pieces of a board image hold: the mean difference in
// grey between each pixel and its right-hand neighbour, inside the pieces.
double Detail(const JigsawWindow& w, const QImage& board, double ratio) {
    const QPoint origin = InnerArea(w, w.Board(), ratio).topLeft();
    double sum = 0;
    long n = 0;
    for (int cell = 0; cell < w.Game().Pieces().CellCount(); ++cell) {
        const game::Rect r = w.View().PieceRect(cell);
        const QRect piece = Place(w, w.Board(), QRectF(r.x, r.y, r.w, r.h), ratio).Pixels().translated(-origin);
        for (int y = piece.top() + 2; y < piece.bottom() - 2; ++y)
            for (int x = piece.left() + 2; x < piece.right() - 2; ++x) {
                sum += std::abs(qGray(board.pixel(x + 1, y)) - qGray(board.pixel(x, y)));
                ++n;
            }
    }
    return n ? sum / double(n) : 0;
}

// Red runs left to right and green top to bottom; blue is the same everywhere,
// so a pixel blended with the board's colour shows in it.
QImage GradientPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(30 + 200 * x / (width - 1), 30 + 200 * y / (height - 1), 200));
    return image;
}

class HighDpi : public ::testing::Test {
protected:
    void SetUp() override { driver::Desktop().screen = QSizeF(1024 * platform::TwipsPerPixel, 768 * platform::TwipsPerPixel); }
    void TearDown() override { driver::Desktop().screen = QSizeF(0, 0); }
};

struct Case {
    const char* name;
    int width, height, perSide;
    bool fitScreen;
};
const Case Cases[] = {
    {"a photograph shrunk to the screen, many pieces", 2400, 1600, 12, true},
    {"a picture at its own size", 400, 274, 7, false},
    {"a small picture enlarged", 160, 110, 5, true},
};

std::unique_ptr<JigsawWindow> OpenWith(const Case& c, QImage (*picture)(int, int) = Photograph) {
    auto w = driver::OpenGame();
    driver::Choose(w->Menu().piecesPerSide[static_cast<std::size_t>(c.perSide)]);
    driver::PutPictureInPlay(*w, picture(c.width, c.height));
    // A picture bigger than the screen opens at Fit Screen by itself.
    if (c.fitScreen && w->Layout().NormalScale()) driver::Choose(w->Menu().fitScreen);
    EXPECT_EQ(w->Layout().NormalScale(), !c.fitScreen) << c.name;
    return w;
}

TEST_F(HighDpi, EveryPieceIsThePictureResampledToDevicePixels) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        auto w = OpenWith(c);
        const double ratio = w->devicePixelRatioF();
        const QImage shown = WindowPixels(*w).copy(InnerArea(*w, w->Board(), ratio));
        // A piece may sit up to half a device pixel off where it would be
        // resampled alone, as at a ratio of 1 (see BoardPaintingTest).
        const Difference d = Compare(shown, ExpectedBoard(*w, ratio));
        EXPECT_LE(d.mean, 2.5) << "ratio " << ratio;
        EXPECT_LE(d.worst, 16) << "ratio " << ratio;

        // The finished picture, likewise.
        driver::Choose(w->Menu().unscrambled);
        const Difference whole = Compare(WindowPixels(*w).copy(InnerArea(*w, w->Board(), ratio)), ExpectedBoard(*w, ratio));
        EXPECT_LE(whole.mean, 2.5) << "ratio " << ratio;
        EXPECT_LE(whole.worst, 16) << "ratio " << ratio;
    }
}

TEST_F(HighDpi, TheBoardHoldsThePicturesDetailNotAnEnlargementOfLogicalPixels) {
    // Shrunk to about a third at Fit Screen, stripes four picture pixels apart
    // come to about one and a half logical pixels: at logical pixels they
    // average away, at more device pixels to one they show. An enlargement of
    // what the board is at logical pixels cannot bring them back.
    auto w = OpenWith(Cases[0], DetailedPicture);
    const double ratio = w->devicePixelRatioF();
    const QRect inner = InnerArea(*w, w->Board(), ratio);
    const double shown = Detail(*w, WindowPixels(*w).copy(inner), ratio);
    const double resampled = Detail(*w, ExpectedBoard(*w, ratio), ratio);
    const double enlarged = Detail(
        *w, ExpectedBoard(*w, 1).scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), ratio);
    SCOPED_TRACE(testing::Message() << "ratio " << ratio << ": detail " << shown << " on the board, " << resampled
                                    << " resampled to device pixels, " << enlarged << " enlarged from logical ones");
    EXPECT_GE(shown, 0.9 * resampled);
    // (At 1.25 device pixels to a logical one the stripes already show 2.5
    // times the detail, at 2 some 4.5 times.)
    if (ratio >= 1.25) {
        EXPECT_GE(shown, 1.5 * enlarged);
    }
}

TEST_F(HighDpi, PiecesStayInFramesOfAtLeastADevicePixel) {
    for (const int perSide : {3, 12}) {
        auto w = driver::OpenGame();
        driver::Choose(w->Menu().piecesPerSide[static_cast<std::size_t>(perSide)]);
        driver::PutPictureInPlay(*w, GradientPicture(400, 274));
        for (platform::MenuItem* scale : {w->Menu().normalScale, w->Menu().fitScreen}) {
            if (scale == w->Menu().fitScreen) driver::Choose(scale);
            const double ratio = w->devicePixelRatioF();
            SCOPED_TRACE(testing::Message() << perSide << " pieces a side, ratio " << ratio
                                            << (w->Layout().NormalScale() ? ", Normal" : ", Fit Screen"));
            const QImage image = WindowPixels(*w).copy(InnerArea(*w, w->Board(), ratio));
            // Hard edges: every pixel is picture or board colour, nothing between.
            int blended = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    blended += qBlue(c) != 200 && (c & 0xffffffu) != (BoardColour & 0xffffffu);
                }
            EXPECT_EQ(blended, 0);
            // Through the middle of every row and column of cells: a frame of
            // board colour between each two pieces, never less than a pixel.
            for (int line = 0; line < perSide; ++line)
                for (const bool row : {true, false}) {
                    const game::Rect cell = w->View().CellRect(row ? line * perSide : line);
                    const QRectF middle = Place(*w, w->Board(), QRectF(cell.x, cell.y, cell.w, cell.h), ratio)
                                              .Exact()
                                              .translated(-InnerArea(*w, w->Board(), ratio).topLeft());
                    const int at = static_cast<int>(row ? middle.center().y() : middle.center().x());
                    const int length = row ? image.width() : image.height();
                    int frames = 0;
                    bool inPiece = false, seenPiece = false;
                    for (int k = 0; k < length; ++k) {
                        const QRgb c = row ? image.pixel(k, at) : image.pixel(at, k);
                        const bool piece = (c & 0xffffffu) != (BoardColour & 0xffffffu);
                        if (piece && !inPiece && seenPiece) ++frames;
                        seenPiece |= piece;
                        inPiece = piece;
                    }
                    EXPECT_EQ(frames, perSide - 1) << (row ? "row " : "column ") << line;
                }
        }
    }
}

TEST_F(HighDpi, TheFloatingPieceIsCutFromTheSameResampledPictureAsTheBoard) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        auto w = OpenWith(c);
        const double ratio = w->devicePixelRatioF();
        const auto cell = static_cast<int>(c.perSide + 2);  // in the second row, away from the edges
        const game::Rect piece = w->View().PieceRect(cell);
        const QRect pieceOnBoard = Place(*w, w->Board(), QRectF(piece.x, piece.y, piece.w, piece.h), ratio).Pixels();
        const QImage before = WindowPixels(*w);
        driver::Press(*w, w->Board(), driver::CellCentre(*w, cell));
        QApplication::processEvents();
        ASSERT_TRUE(w->FloatingPiece()->isVisible());
        const QRect floatingInner = InnerArea(*w, w->FloatingPiece(), ratio);
        const QImage floating = WindowPixels(*w).copy(floatingInner);

        // It is the picture resampled to device pixels, from the corner of the
        // piece's part over a piece's drawn size.
        const game::Rect size = w->View().PieceRect(cell);
        const game::Rect part = game::PiecePart(w->Game().Pieces().PieceIn(cell), c.perSide, w->Picture().Width(),
                                                w->Picture().Height());
        const game::Rect src = game::Inset(part, game::PieceInset);
        // Like the board's pieces, it is whole pixels of the picture resized
        // once, so it may sit up to half a device pixel off where it would be
        // resampled alone (as a piece on the board may): the nearest of those
        // placings is the one it is held to.
        const Placed own = Place(*w, w->FloatingPiece(), QRectF(0, 0, size.w, size.h), ratio);
        const QRectF source(part.x / double{platform::TwipsPerPixel}, part.y / double{platform::TwipsPerPixel}, src.w / double{platform::TwipsPerPixel}, src.h / double{platform::TwipsPerPixel});
        const double px = source.width() / own.exact.width(), py = source.height() / own.exact.height();
        double nearest = 255;
        for (const double dy : {-0.5, 0.0, 0.5})
            for (const double dx : {-0.5, 0.0, 0.5}) {
                QImage expected(floating.size(), QImage::Format_RGB32);
                expected.fill(Qt::white);
                DrawResampled(expected, floatingInner.topLeft(), w->Picture().Image(), own,
                              source.translated(dx * px, dy * py));
                nearest = std::min(nearest, Compare(floating, expected).mean);
            }
        EXPECT_LE(nearest, 2.5) << "ratio " << ratio;

        // And it holds the very pixels of the piece on the board: the same
        // resampled picture, shifted by the piece's inset (the piece on the
        // board starts that much further into the picture).
        const double ex = pieceOnBoard.width() / (src.w / double{platform::TwipsPerPixel});  // device pixels per picture pixel
        const double ey = pieceOnBoard.height() / (src.h / double{platform::TwipsPerPixel});
        const QPoint inset(static_cast<int>(std::lround(game::PieceInset / double{platform::TwipsPerPixel} * ex)),
                           static_cast<int>(std::lround(game::PieceInset / double{platform::TwipsPerPixel} * ey)));
        const int margin = 3;
        const QSize common(std::min(pieceOnBoard.width(), floating.width() - inset.x()) - 2 * margin - 1,
                           std::min(pieceOnBoard.height(), floating.height() - inset.y()) - 2 * margin - 1);
        ASSERT_GT(common.width(), 4);
        const QImage onBoard = before.copy(QRect(pieceOnBoard.topLeft() + QPoint(margin, margin), common));
        double best = 255;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                best = std::min(best, Compare(floating.copy(QRect(inset + QPoint(margin + dx, margin + dy), common)),
                                              onBoard).mean);
        EXPECT_LE(best, 0.5) << "ratio " << ratio;
        driver::Release(*w, w->Board(), driver::CellCentre(*w, cell));
    }
}

}  // namespace

namespace {

// The board rendered into a fresh image of `format` at the window's ratio, all
// of it or only `region` (logical pixels of the board), over a colour no
// painting uses.
QImage Rendered(JigsawWindow& w, QImage::Format format, const QRegion& region) {
    const double ratio = w.devicePixelRatioF();
    const QSize size(static_cast<int>(std::ceil(w.Board()->width() * ratio)),
                     static_cast<int>(std::ceil(w.Board()->height() * ratio)));
    QImage image(size, format);
    image.setDevicePixelRatio(ratio);
    image.fill(qRgb(1, 254, 3));
    w.Board()->render(&image, QPoint(), region, QWidget::DrawChildren);
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    out.setDevicePixelRatio(1);
    return out;
}

}  // namespace

// The board writes the pixels of a plain 32-bit image (the window's backing
// store) itself and leaves any other device to the painter: both must come to
// the same pixels, and neither may paint outside the region asked for (as in
// the strip a floating piece uncovers).
TEST_F(HighDpi, EveryKindOfDeviceGetsTheSamePixels) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        auto w = OpenWith(c);
        const auto cell = static_cast<int>(c.perSide + 2);
        for (const char* state : {"scrambled", "a piece lifted", "finished"}) {
            SCOPED_TRACE(state);
            if (std::string(state) == "a piece lifted") {
                driver::Press(*w, w->Board(), driver::CellCentre(*w, cell));
                QApplication::processEvents();
            } else if (std::string(state) == "finished") {
                driver::Release(*w, w->Board(), driver::CellCentre(*w, cell));
                driver::Choose(w->Menu().unscrambled);
            }
            const QRect whole = w->Board()->rect();
            // A strip across the pieces, at odd places, and a thin one through frames.
            const QRegion strip = QRegion(whole.width() / 3 + 1, 7, 13, whole.height() / 2) +
                                  QRegion(3, whole.height() / 2 + 1, whole.width() - 9, 3);
            for (const QRegion& region : {QRegion(whole), strip}) {
                const QImage direct = Rendered(*w, QImage::Format_ARGB32_Premultiplied, region);
                EXPECT_EQ(direct, Rendered(*w, QImage::Format_RGB32, region));
                EXPECT_EQ(direct, Rendered(*w, QImage::Format_RGB888, region));
            }
            // Only the strip is painted: the rest keeps the colour beneath.
            const QImage part = Rendered(*w, QImage::Format_ARGB32_Premultiplied, strip);
            const double ratio = w->devicePixelRatioF();
            const QPoint away(static_cast<int>(whole.width() * 0.8 * ratio), static_cast<int>(whole.height() * 0.2 * ratio));
            EXPECT_EQ(part.pixel(away), qRgb(1, 254, 3));
            const QPoint inside(static_cast<int>((whole.width() / 3 + 7) * ratio), static_cast<int>(20 * ratio));
            EXPECT_NE(part.pixel(inside), qRgb(1, 254, 3));
        }
    }
}
