#include <gtest/gtest.h>

#include <cmath>

#include "game/Geometry.h"
#include "platform/Twips.h"
#include "support/TestDesktop.h"
#include "support/Driver.h"
#include "support/ReferenceBoard.h"
#include "window/Settings.h"

using driver::Choose;
using driver::OpenGame;

namespace {

using driver::BoardColour;
// Twips to a logical pixel, for the lengths worked out below.
constexpr double Twips = platform::TwipsPerPixel;

// Mean difference per channel between a region of the board and a region of
// the source picture of the same size in pixels.
double MeanDifference(const QImage& board, QRect onBoard, const QImage& source, QPoint inSource) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < onBoard.height(); ++y)
        for (int x = 0; x < onBoard.width(); ++x) {
            const QColor a = board.pixelColor(onBoard.x() + x, onBoard.y() + y);
            const QColor b = source.pixelColor(inSource.x() + x, inSource.y() + y);
            sum += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
            n += 3;
        }
    return n ? sum / n : 1e9;
}

// A cell's rectangle on the board image, in pixels, shrunk to stay clear of
// the frame and of smoothing at the piece's edges.
QRect CellInterior(const window::JigsawWindow& w, int cell) {
    const game::Rect r = game::Inset(
        game::CellRect(cell, w.Game().PiecesPerSide(), w.Board()->ScaleWidth(), w.Board()->ScaleHeight()), 10);
    return QRect(static_cast<int>(std::ceil(r.x / Twips)) + 1, static_cast<int>(std::ceil(r.y / Twips)) + 1,
                 r.w / platform::TwipsPerPixel - 3, r.h / platform::TwipsPerPixel - 3);
}

void ExpectEachCellShowsItsPiece(const window::JigsawWindow& w) {
    const QImage board = driver::BoardImage(w);
    const QImage& source = w.Picture().Image();
    for (int cell = 0; cell < w.Game().Pieces().CellCount(); ++cell) {
        const QRect inside = CellInterior(w, cell);
        const game::Rect piece =
            game::PiecePart(w.Game().Pieces().PieceInCell()[cell], w.Game().PiecesPerSide(), w.Picture().Width(), w.Picture().Height());
        const game::Rect cellRect =
            game::CellRect(cell, w.Game().PiecesPerSide(), w.Board()->ScaleWidth(), w.Board()->ScaleHeight());
        // At Normal scale board and picture share their size: the offset of the
        // interior within its cell is the same within the piece.
        const QPoint from(static_cast<int>(std::lround(piece.x / Twips)) + inside.x() -
                              static_cast<int>(std::lround(cellRect.x / Twips)),
                          static_cast<int>(std::lround(piece.y / Twips)) + inside.y() -
                              static_cast<int>(std::lround(cellRect.y / Twips)));
        // Sub-pixel placement may shift the picture by up to a pixel either way.
        double best = 1e9;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                best = std::min(best, MeanDifference(board, inside, source, from + QPoint(dx, dy)));
        EXPECT_LT(best, 6.0)
            << "cell " << cell << " holding piece " << w.Game().Pieces().PieceInCell()[cell];
    }
}

}  // namespace

TEST(Board, FramesShowTheBoardColourAndCellsTheirPieces) {
    auto w = OpenGame();
    const QImage board = driver::BoardImage(*w);
    ASSERT_EQ(board.size(), QSize(400, 274));
    // The lines between cells and the board's edges lie in the frame.
    for (int i = 0; i < 274; i += 7) {
        EXPECT_EQ(board.pixelColor(0, i), BoardColour);
        EXPECT_EQ(board.pixelColor(133, i), BoardColour) << "x 133 (2000 twips), y " << i;
    }
    for (int i = 0; i < 400; i += 7) EXPECT_EQ(board.pixelColor(i, 91), BoardColour) << i;
    ExpectEachCellShowsItsPiece(*w);
}

TEST(Board, PiecesMenuDealsEveryCount) {
    auto w = OpenGame();
    for (int n = 2; n <= 12; ++n) {
        Choose(w->Menu().piecesPerSide[n]);
        ASSERT_EQ(w->Game().PiecesPerSide(), n);
        ASSERT_EQ(w->Game().Pieces().CellCount(), n * n);
        ASSERT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), static_cast<int>(n * n)));
        EXPECT_GE(w->Game().OutOfPlace(), 2);
        for (int i = 2; i <= 12; ++i) EXPECT_EQ(w->Menu().piecesPerSide[i]->Checked(), i == n);
        EXPECT_EQ(w->Caption(), window::ContactLine() + QStringLiteral(" - Squirrel - %1 x %1 - Drag Mode").arg(n));
        EXPECT_FLOAT_EQ(w->FloatingPiece()->Width(), 6000.0f / static_cast<float>(n));
        EXPECT_FLOAT_EQ(w->FloatingPiece()->Height(), 4110.0f / static_cast<float>(n));
        EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
        ExpectEachCellShowsItsPiece(*w);
    }
}

TEST(Board, ChoosingTheCheckedCountDealsAgain) {
    auto w = OpenGame();
    Choose(w->Menu().piecesPerSide[5]);
    const auto first = w->Game().Pieces().PieceInCell();
    bool changed = false;
    for (int i = 0; i < 5 && !changed; ++i) {
        Choose(w->Menu().piecesPerSide[5]);
        changed = w->Game().Pieces().PieceInCell() != first;
    }
    EXPECT_TRUE(changed);
    EXPECT_TRUE(w->Menu().piecesPerSide[5]->Checked());
}

TEST(Board, UnscrambledShowsTheWholePictureAndClosesTheBoard) {
    auto w = OpenGame();
    Choose(w->Menu().unscrambled);

    EXPECT_TRUE(w->Menu().unscrambled->Checked());
    EXPECT_FALSE(w->Menu().scrambled->Checked());
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    for (int c = 0; c < 9; ++c) EXPECT_EQ(w->Game().Pieces().PieceInCell()[c], c);
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Donations are appreciated " + window::ContactLine());
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_EQ(w->BackColor(), platform::FixedSizeWindow::ButtonFace());

    // The whole picture, with no frames between the pieces.
    const QImage board = driver::BoardImage(*w);
    EXPECT_LT(MeanDifference(board, QRect(0, 0, 400, 274), w->Picture().Image(), QPoint(0, 0)), 2.0);

    // The board takes no moves now.
    const QImage before = driver::BoardImage(*w);
    driver::Press(*w, w->Board(), driver::CellCentre(*w, 0));
    driver::MoveTo(*w, w->Board(), driver::CellCentre(*w, 8));
    driver::Release(*w, w->Board(), driver::CellCentre(*w, 8));
    EXPECT_EQ(driver::BoardImage(*w), before);
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_FALSE(w->FloatingPiece()->Visible());

    // Scrambled deals anew and opens the board again.
    Choose(w->Menu().scrambled);
    EXPECT_TRUE(w->Menu().scrambled->Checked());
    EXPECT_FALSE(w->Menu().unscrambled->Checked());
    EXPECT_GE(w->Game().OutOfPlace(), 2);
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
    ExpectEachCellShowsItsPiece(*w);
}

TEST(Board, ExitEndsTheProgram) {
    auto w = OpenGame();
    const int ends = driver::Desktop().ends;
    Choose(w->Menu().exit);
    EXPECT_EQ(driver::Desktop().ends, ends + 1);
    EXPECT_FALSE(w->isVisible());
}
