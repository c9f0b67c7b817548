// Metafiles as drawing programs write them, read by the game and compared with
// the PNG the same program drew from the same drawing (fixtures/drawings), and
// placeable WMFs in every layout of units, origin and extent.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>

#include "files/PictureFile.h"
#include "fixtures/PictureFixtures.h"

namespace {

QString DrawingPath(const char* name) {
    return QStringLiteral(JIGSAW_DRAWINGS_DIR "/") + QString::fromLatin1(name);
}

// The mean difference of the two pictures over the reference's area, per
// channel (0 to 255), both laid over white.
double MeanDifference(const QImage& picture, const QImage& reference) {
    const QImage a = files::OverWhite(picture), b = files::OverWhite(reference);
    double sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * b.width() * b.height());
}

struct Drawn {
    QImage picture, reference;
};

Drawn Draw(const char* metafile, const char* png) {
    const std::optional<QImage> picture = files::ReadPictureFile(DrawingPath(metafile));
    const QImage reference(DrawingPath(png));
    EXPECT_FALSE(reference.isNull()) << png;
    if (!picture) return {QImage(), reference};
    return {*picture, reference};
}

bool IsWhite(const QImage& picture, int x, int y) {
    const QColor c = files::OverWhite(picture).pixelColor(x, y);
    return c.red() > 240 && c.green() > 240 && c.blue() > 240;
}

}  // namespace

// How close each rendering must come to the program's own PNG. The measured
// differences of the game's rendering and what they come from:
// - inkscape.emf 1.4: anti-aliasing of the same edges; the text is outlines.
//   Inkscape's frame is 1.5 % larger than its page, so the picture is 162 x 121
//   with the drawing at its true size; compared over the PNG's 160 x 120.
// - libreoffice.emf 5.4: LibreOffice's PNG snaps outlines to whole pixels where
//   the game draws them where they lie, smoothed on both sides.
// - inkscape.wmf 5.0: libwmf names the closest SVG colour (royalblue for
//   #1040c0, gold, crimson, forestgreen), so every filled area differs a little.
// - libreoffice.wmf 7.9: those colours, and the text in whatever font stands for
//   Helvetica (7.9 with Nimbus Sans, 8.1 with Liberation Sans, 8.3 with DejaVu
//   Sans).
// The game before these fixes: inkscape.emf was refused (its description was
// read at the wrong place), then drawn with the zigzag closed (4.3);
// inkscape.wmf showed the top-left part of the drawing enlarged (36.0);
// libreoffice.wmf drew its text a line too low (10.0). libreoffice.emf was drawn
// as now. Each threshold is the measured difference with room for fonts and
// smoothing, and below what the faults gave.
TEST(MetafileDrawing, LooksLikeThePictureTheDrawingProgramDrew) {
    struct Case {
        const char* metafile;
        const char* png;
        QSize size;
        double threshold;
    };
    const std::vector<Case> cases = {
        {"inkscape.emf", "inkscape.png", {162, 121}, 2.5},
        {"libreoffice.emf", "libreoffice.png", {160, 120}, 7.0},
        {"inkscape.wmf", "inkscape.png", {160, 120}, 7.0},
        {"libreoffice.wmf", "libreoffice.png", {160, 120}, 9.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metafile);
        const Drawn d = Draw(c.metafile, c.png);
        ASSERT_FALSE(d.picture.isNull());
        ASSERT_EQ(d.picture.size(), c.size);
        EXPECT_LT(MeanDifference(d.picture, d.reference), c.threshold);
    }
}

// The zigzag is an open path Inkscape strokes; the square a figure it closes.
TEST(MetafileDrawing, OpenFiguresStayOpenAndClosedOnesClosed) {
    const Drawn d = Draw("inkscape.emf", "inkscape.png");
    ASSERT_FALSE(d.picture.isNull());
    // Halfway along the stroke that would close the zigzag, from its end at
    // (85, 20) back to its start at (10, 70): nothing is drawn there.
    EXPECT_TRUE(IsWhite(d.picture, 22, 62));
    EXPECT_TRUE(IsWhite(d.picture, 60, 37));
    // The square's left side is the stroke that closes it: it is there.
    const QColor side = files::OverWhite(d.picture).pixelColor(100, 37);
    EXPECT_LT(side.red(), 100);
    EXPECT_GT(side.green(), side.red() + 40);

    // The threshold sees a closing stroke.
    QImage closed = files::OverWhite(d.picture);
    QPainter p(&closed);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x10, 0x40, 0xc0), 4));
    p.drawLine(QPointF(10, 70), QPointF(85, 20));
    p.end();
    EXPECT_GT(MeanDifference(closed, d.reference), 2.5);
}

TEST(MetafileDrawing, PlaceableWmfShowsItsWholeDrawing) {
    const Drawn d = Draw("inkscape.wmf", "inkscape.png");
    ASSERT_FALSE(d.picture.isNull());
    const QImage plain = files::OverWhite(d.picture);
    // The far corners of the drawing: the ellipse at the bottom left, the
    // square at the top right, the text at the bottom right.
    const QColor ellipse = plain.pixelColor(45, 95), square = plain.pixelColor(125, 37);
    EXPECT_GT(ellipse.red(), 180);
    EXPECT_LT(ellipse.green(), 60);
    EXPECT_GT(square.red(), 200);
    EXPECT_GT(square.green(), 180);
    EXPECT_LT(square.blue(), 60);  // full yellow, not a pale one
    int dark = 0;
    for (int y = 85; y < 108; ++y)
        for (int x = 93; x < 125; ++x) dark += qGray(plain.pixel(x, y)) < 100;
    EXPECT_GT(dark, 60);
    // The open zigzag is a line, not a filled shape: inside its first V.
    EXPECT_TRUE(IsWhite(d.picture, 35, 60));

    // The threshold sees the top-left part of the drawing shown enlarged.
    const QImage corner = plain.copy(0, 0, 64, 48).scaled(plain.size());
    EXPECT_GT(MeanDifference(corner, d.reference), 7.0);
}

// Whatever the units to the inch, the window's origin and extent and the mapping
// mode, a placeable WMF is its frame at 96 pixels to the inch, and the window it
// draws in fills it: here the red left half of a 40 x 20 pixel picture.
TEST(MetafileDrawing, PlaceableWmfInEveryLayout) {
    using fixtures::WmfLayout;
    constexpr int Anisotropic = 8, Isotropic = 7;
    const std::vector<std::pair<const char*, WmfLayout>> cases = {
        {"96 to the inch, no mapping mode", {0, 0, 40, 20, 96, 0, 0, 0, 40, 20}},
        {"1200 to the inch, anisotropic (Inkscape)", {0, 0, 500, 250, 1200, Anisotropic, 0, 0, 500, 250}},
        {"2540 to the inch, no mapping mode (LibreOffice)", {0, 0, 1058, 529, 2540, 0, 0, 0, 1058, 529}},
        {"1440 to the inch, frame and window away from the origin",
         {100, 200, 700, 500, 1440, Anisotropic, 100, 200, 600, 300}},
        {"window twice the frame's units, elsewhere",
         {0, 0, 500, 250, 1200, Anisotropic, -300, 50, 1000, 500}},
        {"window upside down", {0, 0, 500, 250, 1200, Anisotropic, 0, 250, 500, -250}},
        {"isotropic", {0, 0, 600, 300, 1440, Isotropic, 0, 0, 600, 300}},
        {"no window: the frame's own units", {50, 50, 90, 70, 96, 0, 0, 0, 0, 0}},
        {"no window, 1200 to the inch", {-250, 0, 250, 250, 1200, 0, 0, 0, 0, 0}},
    };
    for (const auto& [what, layout] : cases) {
        SCOPED_TRACE(what);
        QBuffer buffer;
        buffer.setData(fixtures::PlaceableWmfWith(layout));
        buffer.open(QIODevice::ReadOnly);
        const std::optional<QImage> picture = files::DecodePicture(buffer);
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->size(), QSize(40, 20));
        const QImage plain = files::OverWhite(*picture);
        for (const auto& [x, y] : {std::pair{2, 2}, {17, 10}, {5, 17}})
            EXPECT_EQ(plain.pixelColor(x, y), fixtures::Red) << x << ", " << y;
        for (const auto& [x, y] : {std::pair{23, 2}, {30, 10}, {37, 17}})
            EXPECT_EQ(plain.pixelColor(x, y), fixtures::White) << x << ", " << y;
    }
}

// A plain WMF has no physical size: its window, a unit to a pixel.
TEST(MetafileDrawing, PlainWmfIsItsWindow) {
    using fixtures::WmfLayout;
    const std::vector<std::pair<const char*, WmfLayout>> cases = {
        {"no mapping mode", {0, 0, 0, 0, 0, 0, 10, 10, 80, 40}},
        {"anisotropic", {0, 0, 0, 0, 0, 8, -40, 100, 80, 40}},
    };
    for (const auto& [what, layout] : cases) {
        SCOPED_TRACE(what);
        QBuffer buffer;
        buffer.setData(fixtures::PlainWmfWith(layout));
        buffer.open(QIODevice::ReadOnly);
        const std::optional<QImage> picture = files::DecodePicture(buffer);
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->size(), QSize(80, 40));
        const QImage plain = files::OverWhite(*picture);
        EXPECT_EQ(plain.pixelColor(10, 20), fixtures::Red);
        EXPECT_EQ(plain.pixelColor(70, 20), fixtures::White);
    }
}

// Text in a WMF is in the Windows code page and may hold any letter: "&", "<"
// and accented letters are drawn like the rest.
TEST(MetafileDrawing, WmfTextWithAnyLetters) {
    for (const QByteArray& text : {QByteArray("Tom"), QByteArray("Tom & Jerry <3"),
                                   QByteArray("caf\xe9 \x80 \x93ok\x94")}) {
        SCOPED_TRACE(text.toStdString());
        QBuffer buffer;
        buffer.setData(fixtures::PlainWmfWithText(text));
        buffer.open(QIODevice::ReadOnly);
        const std::optional<QImage> picture = files::DecodePicture(buffer);
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->size(), QSize(200, 40));
        const QImage plain = files::OverWhite(*picture);
        int dark = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) dark += qGray(plain.pixel(x, y)) < 100;
        EXPECT_GT(dark, 40);
    }
}
