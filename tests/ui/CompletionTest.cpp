/*
 * These tests play a puzzle to its end through mouse input and read back what the window shows:
 * background colour, progress line, question bar and chimes. Solving brings up a first question,
 * Yes leads to a second about the same picture, and the answers there deal again or go to Load
 * Picture. Most tests jump to the first question with ReachFirstQuestion and click panels from
 * there. The simulated desktop counts chimes and program ends across windows, so tests take a
 * count beforehand and check the difference.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "game/Texts.h"
#include "support/TestDesktop.h"
#include "support/KnownBoard.h"
#include "support/ReferenceBoard.h"
#include "platform/StatusBar.h"

using namespace driver;

namespace {

using driver::BoardColour;

// Brings up the first question by a last drag.
void ReachFirstQuestion(window::JigsawWindow& w) {
    // The list gives the piece in each cell, so pieces 0 and 1 have changed places and one drag
    // from cell 1 to cell 0 makes it {0, 1, 2, 3}.
    SetBoard(w, {1, 0, 2, 3});
    Drag(w, 1, 0);
    ASSERT_TRUE(w.QuestionBar()->Visible());
}

// Panel 0 carries the question itself; panels 1 and 2 are the Yes and No that the tests click by
// number.
QString Question(const window::JigsawWindow& w) { return w.QuestionBar()->PanelAt(0).Text; }

}  // namespace

TEST(Completion, SolvingATwoByTwoPuzzleByDragsShowsTheWholePicture) {
    auto w = OpenGame();
    Choose(w->Menu().piecesPerSide[2]);
    const QColor face = w->BackColor();
    const int beeps = driver::Desktop().chimes;
    int drags = 0;
    // Cells are put right from left to right, each by one swap. {1, 2, 3, 0} becomes {0, 2, 3, 1},
    // then {0, 1, 3, 2}, then {0, 1, 2, 3}: the count out of place goes 4, 3, 2, 0, falling with
    // every drag.
    for (int cell = 0; cell < 4 && w->Game().OutOfPlace() > 0; ++cell) {
        if (w->Game().Pieces().PieceInCell()[cell] == cell) continue;
        const int before = w->Game().OutOfPlace();
        // The search ends because every piece sits in exactly one cell. It stops beyond the
        // current cell, since the cells before it already hold their own pieces.
        int from = 0;
        while (w->Game().Pieces().PieceInCell()[from] != cell) ++from;
        Drag(*w, from, cell);
        ++drags;
        // The solving drag must skip the checks below, which describe a puzzle still in play.
        if (w->Game().OutOfPlace() == 0) break;
        // A move that leaves a piece out of place only refreshes the progress line.
        EXPECT_LT(w->Game().OutOfPlace(), before);
        EXPECT_EQ(w->BackColor(), face);
        EXPECT_EQ(driver::Desktop().chimes, beeps);
        EXPECT_TRUE(w->ProgressLine()->Visible());
        EXPECT_FALSE(w->QuestionBar()->Visible());
    }
    // Without a drag the checks below would say nothing about finishing by a move.
    ASSERT_GE(drags, 1);
    EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
    EXPECT_FALSE(w->ProgressLine()->Visible());
    EXPECT_TRUE(w->QuestionBar()->Visible());
    EXPECT_EQ(Question(*w), "Congratulations!  Do another puzzle?");
    EXPECT_EQ(w->QuestionBar()->PanelAt(1).Text, "Yes");
    EXPECT_EQ(w->QuestionBar()->PanelAt(2).Text, "No");
    EXPECT_TRUE(w->Menu().unscrambled->Checked());
    EXPECT_FALSE(w->Menu().scrambled->Checked());
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    // The whole picture, with no frames between the pieces: the board's own
    // colour shows nowhere along the lines between the cells.
    const QImage shown = BoardImage(*w);
    // With two pieces a side, the middle row and column of the image are where the cells meet, so
    // a frame left between pieces would show there.
    for (int x = 0; x < shown.width(); x += 7)
        EXPECT_NE(shown.pixelColor(x, shown.height() / 2), BoardColour) << x;
    for (int y = 0; y < shown.height(); y += 7)
        EXPECT_NE(shown.pixelColor(shown.width() / 2, y), BoardColour) << y;

    // From now on the board ignores the mouse.
    Drag(*w, 0, 3);
    // Shift with the right button is the assist, which has to be as dead on a finished board as
    // the drag before it.
    Press(*w, w->Board(), CellCentre(*w, 1), Qt::RightButton, Qt::ShiftModifier);
    Release(*w, w->Board(), CellCentre(*w, 1), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(BoardImage(*w), shown);
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
}

TEST(Completion, YesToTheFirstQuestionAsksAboutTheSamePicture) {
    auto w = OpenGame();
    ReachFirstQuestion(*w);
    const int beeps = driver::Desktop().chimes;
    ClickPanel(*w, w->QuestionBar(), 1);
    EXPECT_EQ(Question(*w), "Do the same picture again?");
    EXPECT_EQ(w->QuestionBar()->PanelAt(1).Text, "Yes");
    EXPECT_EQ(w->QuestionBar()->PanelAt(2).Text, "No");
    EXPECT_TRUE(w->QuestionBar()->Visible());
    EXPECT_FALSE(w->ProgressLine()->Visible());
    // The second question sounds a chime of its own, and the background turns from black to blue.
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
    EXPECT_EQ(w->BackColor(), QColor(0, 0, 255));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
}

TEST(Completion, NoOrTheQuestionItselfAtTheFirstQuestionEndsTheProgram) {
    // Each panel gets its own window, because either click closes the one it is made in.
    for (int panel : {2, 0}) {
        auto w = OpenGame();
        ReachFirstQuestion(*w);
        const int beeps = driver::Desktop().chimes;
        const int ends = driver::Desktop().ends;
        ClickPanel(*w, w->QuestionBar(), panel);
        EXPECT_EQ(driver::Desktop().ends, ends + 1) << panel;
        EXPECT_FALSE(w->isVisible()) << panel;
        EXPECT_EQ(driver::Desktop().chimes, beeps) << panel;
    }
}

TEST(Completion, YesTwiceDealsTheSamePictureAgain) {
    auto w = OpenGame();
    ReachFirstQuestion(*w);
    ClickPanel(*w, w->QuestionBar(), 1);
    // Counted after the first Yes, so that the second question's chime is left out.
    const int beeps = driver::Desktop().chimes;
    ClickPanel(*w, w->QuestionBar(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Game().PiecesPerSide(), 2);
    EXPECT_EQ(w->Game().PictureName(), "Squirrel");
    // Two is the least a scrambled board can have: if every piece but one is at home, the last one
    // is too.
    EXPECT_GE(w->Game().OutOfPlace(), 2);
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_FALSE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, QString::fromStdString(game::Greeting));
    EXPECT_EQ(w->BackColor(), platform::FixedSizeWindow::ButtonFace());
    EXPECT_TRUE(w->Menu().scrambled->Checked());
    EXPECT_EQ(driver::Desktop().chimes, beeps);
    // The board is open to play again.
    const std::vector<int> dealt = Pieces(*w);
    Drag(*w, 0, 3);
    // Two different cells hold different pieces, so a swap that works must change the list.
    EXPECT_NE(Pieces(*w), dealt);
}

TEST(Completion, NoOrTheQuestionAtTheSecondQuestionStartsLoadPicture) {
    for (int panel : {2, 0}) {
        auto w = OpenGame();
        ReachFirstQuestion(*w);
        ClickPanel(*w, w->QuestionBar(), 1);
        // The answer is expected to go through the menu item itself, so its signal is what gets
        // counted.
        QSignalSpy load(w->Menu().loadPicture, &platform::MenuItem::Chosen);
        const int beeps = driver::Desktop().chimes;
        driver::CancelDialog();  // the open dialog comes up; the player thinks better of it
        ClickPanel(*w, w->QuestionBar(), panel);
        EXPECT_EQ(load.count(), 1) << panel;
        EXPECT_TRUE(w->ProgressLine()->Visible()) << panel;
        EXPECT_FALSE(w->QuestionBar()->Visible()) << panel;
        EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Choose another picture.") << panel;
        // Cancelling starts no new puzzle: the board stays solved and keeps the second question's
        // blue.
        EXPECT_EQ(w->BackColor(), QColor(0, 0, 255)) << panel;
        EXPECT_EQ(driver::Desktop().chimes, beeps) << panel;
        EXPECT_TRUE(w->isVisible()) << panel;
        EXPECT_EQ(w->Game().OutOfPlace(), 0) << panel;

        // The progress line now up answers nothing.
        ClickPanel(*w, w->ProgressLine(), 0);
        EXPECT_EQ(load.count(), 1) << panel;
        EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Choose another picture.") << panel;
        EXPECT_TRUE(w->isVisible()) << panel;
    }
}

TEST(Completion, AnotherPictureChosenAtTheSecondQuestionStartsANewPuzzle) {
    // Declared before the window, so the directory is removed after the window is gone.
    QTemporaryDir dir;
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QString path = dir.filePath(QStringLiteral("Meadow.png"));
    ASSERT_TRUE(picture.save(path));

    auto w = OpenGame();
    ReachFirstQuestion(*w);
    ClickPanel(*w, w->QuestionBar(), 1);
    // The dialog's answer has to be set up before the click that opens it.
    driver::PickInDialog(path);
    ClickPanel(*w, w->QuestionBar(), 2);

    // The picture's name is the file name without its extension.
    EXPECT_EQ(w->Game().PictureName(), "Meadow");
    EXPECT_EQ(w->Picture().Image().size(), QSize(300, 200));
    EXPECT_GE(w->Game().OutOfPlace(), 2);
    EXPECT_EQ(w->BackColor(), platform::FixedSizeWindow::ButtonFace());
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
}

TEST(Completion, ClickOnTheProgressLineDoesNothingWhilePlaying) {
    auto w = OpenGame();
    const std::vector<int> dealt = Pieces(*w);
    QSignalSpy load(w->Menu().loadPicture, &platform::MenuItem::Chosen);
    const int beeps = driver::Desktop().chimes;
    ClickPanel(*w, w->ProgressLine(), 0);
    EXPECT_EQ(Pieces(*w), dealt);
    EXPECT_EQ(load.count(), 0);
    EXPECT_EQ(driver::Desktop().chimes, beeps);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, QString::fromStdString(game::Greeting));
}
