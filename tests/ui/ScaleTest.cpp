#include <gtest/gtest.h>

#include <QCoreApplication>

#include "game/Texts.h"

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/Geometry.h"
#include "support/TestDesktop.h"
#include "support/Driver.h"
#include "support/KnownBoard.h"
#include "support/ReferenceBoard.h"
#include "window/rules/Layout.h"
#include "platform/StatusBar.h"

namespace {

using window::JigsawWindow;

// A 1024 x 768 screen at 15 twips to a pixel.
constexpr float ScreenWidth = 15360, ScreenHeight = 11520;
const QRgb BoardColour = driver::BoardColour.rgb();

class ScaleTest : public ::testing::Test {
protected:
    void SetUp() override { driver::Desktop().screen = QSizeF(ScreenWidth, ScreenHeight); }
    void TearDown() override { driver::Desktop().screen = QSizeF(0, 0); }
};

// Red runs left to right and green top to bottom over the whole picture, so a
// colour tells where in the picture it came from; blue is the same everywhere,
// so any blend with the board's colour shows in it.
QImage GradientPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(30 + static_cast<int>(std::lround(200.0 * x / (width - 1))),
                           30 + static_cast<int>(std::lround(200.0 * y / (height - 1))), 200);
    }
    return image;
}

// Deals a new puzzle from another picture, as loading one does.
void UsePicture(JigsawWindow& w, const QImage& picture) { driver::PutPictureInPlay(w, picture); }

// Every piece home, as when the last one is put there: the first question comes up.
void FinishPuzzle(JigsawWindow& w) {
    std::vector<int> home;
    for (int c = 0; c < w.Game().Pieces().CellCount(); ++c) home.push_back(static_cast<int>(c));
    driver::SetBoard(w, home);
}

// The picture's colour at a point given in picture pixels (pixel centres at
// k + 0.5), interpolated between the four nearest pixels.
std::array<double, 3> SampleAt(const QImage& picture, double u, double v) {
    const double x = std::clamp(u - 0.5, 0.0, picture.width() - 1.0);
    const double y = std::clamp(v - 0.5, 0.0, picture.height() - 1.0);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, picture.width() - 1), y1 = std::min(y0 + 1, picture.height() - 1);
    const double fx = x - x0, fy = y - y0;
    std::array<double, 3> out{};
    for (int ch = 0; ch < 3; ++ch) {
        auto at = [&](int px, int py) {
            const QRgb c = picture.pixel(px, py);
            return static_cast<double>(ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c));
        };
        out[ch] = (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
                  (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
    }
    return out;
}

struct Mismatch {
    double mean = 0;  // mean absolute difference per channel
    double worst = 0;
};

// Compares the middle of a cell on the board with the part of the picture the
// piece lying there should show. Each board pixel is held against the picture
// around the point its centre maps to: a pixel may sit up to 0.75 of a board
// pixel off (the pieces lie on whole pixels), so it counts as right when it lies
// within the colours found within that distance.
Mismatch CellMismatch(const JigsawWindow& w, const QImage& boardImage, int cell) {
    const int piece = w.Game().Pieces().PieceInCell()[cell];
    const game::Rect dst = game::Inset(
        game::CellRect(cell, w.Game().PiecesPerSide(), w.Board()->ScaleWidth(), w.Board()->ScaleHeight()), 10);
    const game::Rect src = game::Inset(
        game::PiecePart(piece, w.Game().PiecesPerSide(), w.Picture().Width(), w.Picture().Height()), 10);
    const QImage& picture = w.Picture().Image();
    const double kx = double(src.w) / dst.w, ky = double(src.h) / dst.h;  // picture per board
    Mismatch m;
    int n = 0;
    const int i0 = static_cast<int>(std::ceil((dst.x + dst.w / 4.0) / platform::TwipsPerPixel)),
              i1 = static_cast<int>(std::floor((dst.x + 3 * dst.w / 4.0) / platform::TwipsPerPixel));
    const int j0 = static_cast<int>(std::ceil((dst.y + dst.h / 4.0) / platform::TwipsPerPixel)),
              j1 = static_cast<int>(std::floor((dst.y + 3 * dst.h / 4.0) / platform::TwipsPerPixel));
    for (int j = j0; j < j1; ++j)
        for (int i = i0; i < i1; ++i) {
            const double X = double{platform::TwipsPerPixel} * i + 7.5, Y = double{platform::TwipsPerPixel} * j + 7.5;
            const double u = (src.x + (X - dst.x) * kx) / platform::TwipsPerPixel;
            const double v = (src.y + (Y - dst.y) * ky) / platform::TwipsPerPixel;
            std::array<double, 3> low{255, 255, 255}, high{0, 0, 0};
            for (const double du : {-0.75, 0.0, 0.75})
                for (const double dv : {-0.75, 0.0, 0.75}) {
                    const auto c = SampleAt(picture, u + du * kx, v + dv * ky);
                    for (int ch = 0; ch < 3; ++ch) {
                        low[ch] = std::min(low[ch], c[ch]);
                        high[ch] = std::max(high[ch], c[ch]);
                    }
                }
            const QRgb got = boardImage.pixel(i, j);
            const double have[3] = {double(qRed(got)), double(qGreen(got)), double(qBlue(got))};
            for (int ch = 0; ch < 3; ++ch) {
                const double d = std::max({0.0, have[ch] - high[ch], low[ch] - have[ch]});
                m.mean += d;
                m.worst = std::max(m.worst, d);
                ++n;
            }
        }
    if (n > 0) m.mean /= n;
    return m;
}

// The runs of board colour along one line of the board image, as
// (first pixel, length).
std::vector<std::pair<int, int>> BoardColourRuns(const QImage& image, bool row, int at) {
    std::vector<std::pair<int, int>> runs;
    const int n = row ? image.width() : image.height();
    for (int k = 0; k < n;) {
        const QRgb c = row ? image.pixel(k, at) : image.pixel(at, k);
        if (c != (BoardColour | 0xff000000u)) { ++k; continue; }
        int end = k;
        while (end < n && (row ? image.pixel(end, at) : image.pixel(at, end)) == (BoardColour | 0xff000000u))
            ++end;
        runs.emplace_back(k, end - k);
        k = end;
    }
    return runs;
}

// On a board dealt from GradientPicture: every pixel is either the board's own
// colour or picture (no blended edges), and the only board colour between the
// pieces is the frame, one or two pixels wide (20 twips), in every row and
// column of pieces; along the board's edges the frame is 10 twips, at most a
// pixel.
void ExpectSharpPiecesInFrames(const JigsawWindow& w) {
    const QImage& image = driver::BoardImage(w);
    int blended = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qBlue(c) == 200) continue;
            if ((c & 0xffffffu) != (BoardColour & 0xffffffu)) ++blended;
        }
    EXPECT_EQ(blended, 0) << "pixels neither picture nor board colour";

    const int perSide = w.Game().PiecesPerSide();
    for (int line = 0; line < perSide; ++line)
        for (const bool row : {true, false}) {
            // Through the middle of one row (or column) of cells.
            const game::Rect cell = game::CellRect(row ? line * perSide : line, perSide,
                                                      w.Board()->ScaleWidth(), w.Board()->ScaleHeight());
            const int at = static_cast<int>((row ? cell.y + cell.h / 2 : cell.x + cell.w / 2) / platform::TwipsPerPixel);
            const auto runs = BoardColourRuns(image, row, at);
            const int length = row ? image.width() : image.height();
            std::vector<int> inner;
            for (const auto& [first, size] : runs) {
                if (first == 0 || first + size == length) {
                    EXPECT_LE(size, 1) << (row ? "row " : "column ") << line << " edge at " << first;
                } else {
                    inner.push_back(size);
                    EXPECT_GE(size, 1);
                    EXPECT_LE(size, 2) << (row ? "row " : "column ") << line << " gap at " << first;
                }
            }
            EXPECT_EQ(static_cast<int>(inner.size()), perSide - 1)
                << (row ? "row " : "column ") << line << ": frames between pieces";
        }
}

void ExpectEveryPieceFromItsPlace(const JigsawWindow& w, double meanTolerance, double worstTolerance) {
    const QImage board = driver::BoardImage(w);
    for (int c = 0; c < w.Game().Pieces().CellCount(); ++c) {
        const Mismatch m = CellMismatch(w, board, c);
        EXPECT_LE(m.mean, meanTolerance) << "cell " << c << " piece " << w.Game().Pieces().PieceInCell()[c];
        EXPECT_LE(m.worst, worstTolerance) << "cell " << c << " piece " << w.Game().Pieces().PieceInCell()[c];
    }
}

// ---- The Scale menu ------------------------------------------------------

TEST_F(ScaleTest, NormalFitScreenNormalReturnsTheWindowToItsPlace) {
    auto w = driver::OpenGame();
    w->Move(1500, 1200);
    const float width = w->Width(), height = w->Height();
    ASSERT_EQ(w->Left(), 1500.0f);
    ASSERT_EQ(w->Top(), 1200.0f);

    driver::Choose(w->Menu().fitScreen);
    EXPECT_FALSE(w->Menu().normalScale->Checked());
    EXPECT_TRUE(w->Menu().fitScreen->Checked());
    EXPECT_FALSE(w->Layout().NormalScale());
    EXPECT_EQ(w->Layout().SavedLeft(), 1500.0f);
    EXPECT_EQ(w->Layout().SavedTop(), 1200.0f);
    EXPECT_EQ(w->Left(), 0.0f);
    EXPECT_EQ(w->Top(), 0.0f);
    // The 400 x 274 picture as large as the screen allows for the whole
    // window, in its own proportions: 960 x 657 pixels.
    EXPECT_NEAR(w->Layout().ScaleFactor(), 9860.0 / 4110, 1e-5);
    EXPECT_EQ(w->Board()->Width(), 964 * float{platform::TwipsPerPixel});
    EXPECT_EQ(w->Board()->Height(), 661 * float{platform::TwipsPerPixel});
    EXPECT_EQ(w->Width(), 964 * float{platform::TwipsPerPixel} + 400);
    EXPECT_EQ(w->Height(), 661 * float{platform::TwipsPerPixel} + 1600);
    EXPECT_EQ(w->frameGeometry().size(), QSize(991, 768));  // on whole pixels
    EXPECT_EQ(w->FloatingPiece()->Width(), (w->Board()->Width() - 60) / 3);

    // Where the player puts the window in Fit Screen is not remembered.
    w->Move(3000, 450);
    driver::Choose(w->Menu().normalScale);
    EXPECT_TRUE(w->Menu().normalScale->Checked());
    EXPECT_FALSE(w->Menu().fitScreen->Checked());
    EXPECT_TRUE(w->Layout().NormalScale());
    EXPECT_EQ(w->Layout().ScaleFactor(), 1.0f);
    EXPECT_EQ(w->Left(), 1500.0f);
    EXPECT_EQ(w->Top(), 1200.0f);
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), height);
    EXPECT_EQ(w->Board()->Width(), 6060.0f);
    EXPECT_EQ(w->Board()->Left(), 180.0f);
}

TEST_F(ScaleTest, EitherItemSwitchesToTheOtherScale) {
    auto w = driver::OpenGame();
    // The item already carrying the mark switches just as the other one does.
    const struct { int item; bool normalAfter; } steps[] = {{1, false}, {2, true}, {2, false}, {1, true}};
    for (const auto& step : steps) {
        driver::Choose(step.item == 1 ? w->Menu().normalScale : w->Menu().fitScreen);
        EXPECT_EQ(w->Layout().NormalScale(), step.normalAfter) << "after item " << step.item;
        EXPECT_EQ(w->Menu().normalScale->Checked(), step.normalAfter);
        EXPECT_EQ(w->Menu().fitScreen->Checked(), !step.normalAfter);
        EXPECT_EQ(w->Layout().ScaleFactor() == 1.0f, step.normalAfter);
    }
}

TEST_F(ScaleTest, EachPieceStaysInItsCellAfterASwitch) {
    auto w = driver::OpenGame();
    driver::Choose(w->Menu().piecesPerSide[5]);
    const auto before = w->Game().Pieces().PieceInCell();
    const int outOfPlace = w->Game().OutOfPlace();
    for (platform::MenuItem* item : {w->Menu().fitScreen, w->Menu().normalScale}) {
        driver::Choose(item);
        EXPECT_EQ(w->Game().Pieces().PieceInCell(), before);
        EXPECT_EQ(w->Game().OutOfPlace(), outOfPlace);
        EXPECT_TRUE(w->Menu().scrambled->Checked());
        EXPECT_FALSE(w->Game().HasSelection());
        // (in the language the tests run in: these run in every one)
        EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, QCoreApplication::translate(game::TextContext, game::Greeting));
        // The board image has the new size and shows each piece in its cell.
        EXPECT_EQ(driver::BoardImage(*w).width(), w->Board()->width() - 4);
        ExpectEveryPieceFromItsPlace(*w, 6, 60);
    }
}

TEST_F(ScaleTest, ASolvedBoardStaysWholeAndKeepsItsQuestion) {
    auto w = driver::OpenGame();
    FinishPuzzle(*w);
    ASSERT_TRUE(w->QuestionBar()->Visible());
    const QString question = w->QuestionBar()->PanelAt(0).Text;

    for (platform::MenuItem* item : {w->Menu().fitScreen, w->Menu().normalScale}) {
        driver::Choose(item);
        EXPECT_TRUE(w->QuestionBar()->Visible());
        EXPECT_FALSE(w->ProgressLine()->Visible());
        EXPECT_EQ(w->QuestionBar()->PanelAt(0).Text, question);
        EXPECT_EQ(w->BackColor(), QColor(Qt::black));
        EXPECT_EQ(w->Game().OutOfPlace(), 0);
        EXPECT_TRUE(w->Menu().unscrambled->Checked());
        EXPECT_FALSE(w->Menu().scrambled->Checked());

        // The whole picture covers the whole board: no frames, no strip of the
        // old board along any edge.
        const QImage& image = driver::BoardImage(*w);
        const QImage& picture = w->Picture().Image();
        const double sx = double(picture.width()) / image.width();
        const double sy = double(picture.height()) / image.height();
        double total = 0;
        int n = 0, worstStrip = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb got = image.pixel(x, y);
                const auto want = SampleAt(picture, (x + 0.5) * sx, (y + 0.5) * sy);
                const double d = (std::abs(qRed(got) - want[0]) + std::abs(qGreen(got) - want[1]) +
                                  std::abs(qBlue(got) - want[2])) / 3;
                total += d;
                ++n;
                if (d > 60) worstStrip = std::max(worstStrip, std::max(x - image.width() + 8, y - image.height() + 8));
            }
        EXPECT_LE(total / n, 6.0);
        EXPECT_LE(worstStrip, 0) << "the old board shows along the right or bottom edge";
    }
}

TEST_F(ScaleTest, UnscrambledPictureIsShownWholeAtTheNewScale) {
    auto w = driver::OpenGame();
    UsePicture(*w, GradientPicture(160, 36));
    driver::Choose(w->Menu().unscrambled);
    driver::Choose(w->Menu().fitScreen);
    EXPECT_TRUE(w->Menu().unscrambled->Checked());
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    const QImage& image = driver::BoardImage(*w);
    int boardColoured = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) boardColoured += qBlue(image.pixel(x, y)) != 200;
    EXPECT_EQ(boardColoured, 0);
}

// ---- The board at every scale ----------------------------------------------

TEST_F(ScaleTest, PiecesStaySharpInTheirFramesAtEveryScale) {
    struct Case {
        const char* name;
        int width, height;  // the picture, in pixels
        bool fitScreen;
        int perSide;
        float minScale, maxScale;
    };
    const Case cases[] = {
        {"as large as it is", 400, 274, false, 7, 1, 1},
        {"a little enlarged", 400, 274, true, 3, 2.39f, 2.40f},
        {"many pieces enlarged", 400, 274, true, 12, 2.39f, 2.40f},
        {"a small picture enlarged", 160, 36, true, 3, 6.2f, 6.21f},
        {"a small picture in more pieces", 160, 36, true, 5, 6.2f, 6.21f},
        {"a large picture shrunk", 4500, 3600, true, 12, 0.18f, 0.19f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = driver::OpenGame();
        driver::Choose(w->Menu().piecesPerSide[c.perSide]);
        // Chosen first: a picture too big for the screen would switch to Fit Screen by itself.
        if (c.fitScreen) driver::Choose(w->Menu().fitScreen);
        UsePicture(*w, GradientPicture(c.width, c.height));
        EXPECT_GE(w->Layout().ScaleFactor(), c.minScale);
        EXPECT_LE(w->Layout().ScaleFactor(), c.maxScale);
        ExpectSharpPiecesInFrames(*w);
        ExpectEveryPieceFromItsPlace(*w, 1.5, 3);
    }
}

TEST_F(ScaleTest, ThePhotographIsCutFromTheRightPlacesAtFitScreen) {
    auto w = driver::OpenGame();
    driver::Choose(w->Menu().piecesPerSide[4]);
    driver::Choose(w->Menu().fitScreen);
    ExpectEveryPieceFromItsPlace(*w, 6, 60);
    // The board's colour shows between the pieces.
    const QImage& image = driver::BoardImage(*w);
    const game::Rect second = game::CellRect(1, 4, w->Board()->ScaleWidth(), w->Board()->ScaleHeight());
    const auto runs = BoardColourRuns(image, true, static_cast<int>((second.y + second.h / 2) / platform::TwipsPerPixel));
    EXPECT_GE(runs.size(), 3u);
}

TEST_F(ScaleTest, AtThePicturesOwnSizePiecesAreExactCopiesOfItsPixels) {
    // Seven pieces a side put the cells at fractions of a pixel; a piece moved
    // to another cell must still show the picture's pixels unsoftened.
    auto w = driver::OpenGame();
    driver::Choose(w->Menu().piecesPerSide[7]);
    const QImage& image = driver::BoardImage(*w);
    const QImage& picture = w->Picture().Image();
    for (int c = 0; c < w->Game().Pieces().CellCount(); ++c) {
        const game::Rect dst = game::Inset(game::CellRect(c, 7, 6000, 4110), 10);
        const game::Rect src = game::Inset(game::PiecePart(w->Game().Pieces().PieceInCell()[c], 7, 6000, 4110), 10);
        // The offset from board pixels to picture pixels, to the nearest pixel.
        const int ox = static_cast<int>(std::lround((src.x - dst.x) / double{platform::TwipsPerPixel}));
        const int oy = static_cast<int>(std::lround((src.y - dst.y) / double{platform::TwipsPerPixel}));
        int different = 0;
        for (int j = (dst.y + 30) / platform::TwipsPerPixel; j < (dst.y + dst.h - 30) / platform::TwipsPerPixel; ++j)
            for (int i = (dst.x + 30) / platform::TwipsPerPixel; i < (dst.x + dst.w - 30) / platform::TwipsPerPixel; ++i)
                different += image.pixel(i, j) != picture.pixel(i + ox, j + oy);
        EXPECT_EQ(different, 0) << "cell " << c << " piece " << w->Game().Pieces().PieceInCell()[c];
    }
}

TEST_F(ScaleTest, AShrunkPictureAveragesThePixelsEachBoardPixelCovers) {
    // Fine black and white noise: each board pixel covers some 25 picture pixels,
    // whose average is a middling grey; taking a few of them instead would leave
    // the board speckled.
    QImage noise(4500, 3600, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            line[x] = (seed >> 31) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        }
    }
    auto w = driver::OpenGame();
    driver::Choose(w->Menu().fitScreen);
    UsePicture(*w, noise);
    ASSERT_LT(w->Layout().ScaleFactor(), 0.21f);
    const QImage& image = driver::BoardImage(*w);
    double sum = 0, squares = 0;
    int n = 0;
    for (int c = 0; c < w->Game().Pieces().CellCount(); ++c) {
        const game::Rect dst = game::Inset(
            game::CellRect(c, w->Game().PiecesPerSide(), w->Board()->ScaleWidth(), w->Board()->ScaleHeight()), 10);
        for (int j = (dst.y + 30) / platform::TwipsPerPixel; j < (dst.y + dst.h - 30) / platform::TwipsPerPixel; ++j)
            for (int i = (dst.x + 30) / platform::TwipsPerPixel; i < (dst.x + dst.w - 30) / platform::TwipsPerPixel; ++i) {
                const double g = qGray(image.pixel(i, j));
                sum += g;
                squares += g * g;
                ++n;
            }
    }
    const double mean = sum / n, spread = std::sqrt(squares / n - mean * mean);
    EXPECT_NEAR(mean, 127.5, 10);
    EXPECT_LT(spread, 40);  // about 25 for an average of 25 pixels; over 100 for a few
}

// ---- The Status menu -------------------------------------------------------

TEST_F(ScaleTest, ShowFlipsBetweenTheCountAndTheGreetingAndRecounts) {
    auto w = driver::OpenGame();
    driver::Choose(w->Menu().piecesPerSide[4]);
    driver::Choose(w->Menu().showCount);
    EXPECT_TRUE(w->Menu().showCount->Checked());
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text,
              QStringLiteral(" %1 pieces are out of place.").arg(driver::CountOutOfPlace(*w)));

    // Each Show counts the board afresh.
    driver::SetBoard(*w, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    driver::Choose(w->Menu().showCount);
    EXPECT_FALSE(w->Menu().showCount->Checked());
    EXPECT_EQ(w->Game().OutOfPlace(), 2);
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
    driver::Choose(w->Menu().showCount);
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, " 2 pieces are out of place.");
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_FALSE(w->QuestionBar()->Visible());
}

TEST_F(ScaleTest, ShowReplacesTheQuestionBarAndKeepsTheWindowColour) {
    auto w = driver::OpenGame();
    FinishPuzzle(*w);
    ASSERT_TRUE(w->QuestionBar()->Visible());
    driver::Choose(w->Menu().showCount);
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_FALSE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, " 0 pieces are out of place.");
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
}

}  // namespace
