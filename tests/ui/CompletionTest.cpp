#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "board/rules/Completion.h"
#include "platform/Environment.h"
#include "support/KnownBoard.h"
#include "window/rules/Texts.h"

using namespace driver;
using board::Integer;

namespace {

const QColor BoardColour(64, 0, 64);

// Brings up the first question by a last drag.
void ReachFirstQuestion(window::JigsawWindow& w) {
    SetBoard(w, {2, 1, 3, 4});
    Drag(w, 2, 1);
    ASSERT_TRUE(w.StatusBar1[2]->Visible());
}

QString Question(const window::JigsawWindow& w) { return w.StatusBar1[2]->Panels(1).Text; }

}  // namespace

TEST(Completion, SolvingATwoByTwoPuzzleByDragsShowsTheWholePicture) {
    auto w = OpenGame();
    Choose(w->mnuSetSOS[2]);
    const QColor face = w->BackColor();
    const int beeps = platform::Beep::Count();
    int drags = 0;
    for (int cell = 1; cell <= 4 && w->S.OutOfPlace > 0; ++cell) {
        if (w->S.Board[cell] == cell) continue;
        const int before = w->S.OutOfPlace;
        int from = 1;
        while (w->S.Board[from] != cell) ++from;
        Drag(*w, from, cell);
        ++drags;
        if (w->S.OutOfPlace == 0) break;
        // A move that leaves a piece out of place only refreshes the progress line.
        EXPECT_LT(w->S.OutOfPlace, before);
        EXPECT_EQ(w->BackColor(), face);
        EXPECT_EQ(platform::Beep::Count(), beeps);
        EXPECT_TRUE(w->StatusBar1[1]->Visible());
        EXPECT_FALSE(w->StatusBar1[2]->Visible());
    }
    ASSERT_GE(drags, 1);
    EXPECT_EQ(Pieces(*w), (std::vector<Integer>{1, 2, 3, 4}));
    EXPECT_EQ(w->S.OutOfPlace, 0);
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_EQ(platform::Beep::Count(), beeps + 1);
    EXPECT_FALSE(w->StatusBar1[1]->Visible());
    EXPECT_TRUE(w->StatusBar1[2]->Visible());
    EXPECT_EQ(Question(*w), "Congratulations!  Do another puzzle?");
    EXPECT_EQ(w->StatusBar1[2]->Panels(2).Text, "Yes");
    EXPECT_EQ(w->StatusBar1[2]->Panels(3).Text, "No");
    EXPECT_TRUE(w->mnuUnscramblePicture->Checked());
    EXPECT_FALSE(w->mnuScramblePicture->Checked());
    EXPECT_FALSE(w->Picture3->Visible());
    // The whole picture, with no frames between the pieces: the board's own
    // colour shows nowhere along the lines between the cells.
    const QImage shown = BoardImage(*w);
    for (int x = 0; x < shown.width(); x += 7)
        EXPECT_NE(shown.pixelColor(x, shown.height() / 2), BoardColour) << x;
    for (int y = 0; y < shown.height(); y += 7)
        EXPECT_NE(shown.pixelColor(shown.width() / 2, y), BoardColour) << y;

    // From now on the board ignores the mouse.
    Drag(*w, 1, 4);
    Press(*w, w->Picture2, CellCentre(*w, 2), Qt::RightButton, Qt::ShiftModifier);
    Release(*w, w->Picture2, CellCentre(*w, 2), Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(BoardImage(*w), shown);
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_FALSE(w->S.Dragging);
    EXPECT_EQ(platform::Beep::Count(), beeps + 1);
}

TEST(Completion, YesToTheFirstQuestionAsksAboutTheSamePicture) {
    auto w = OpenGame();
    ReachFirstQuestion(*w);
    const int beeps = platform::Beep::Count();
    ClickPanel(*w, w->StatusBar1[2], 2);
    EXPECT_EQ(Question(*w), "Do the same picture again?");
    EXPECT_EQ(w->StatusBar1[2]->Panels(2).Text, "Yes");
    EXPECT_EQ(w->StatusBar1[2]->Panels(3).Text, "No");
    EXPECT_TRUE(w->StatusBar1[2]->Visible());
    EXPECT_FALSE(w->StatusBar1[1]->Visible());
    EXPECT_EQ(platform::Beep::Count(), beeps + 1);
    EXPECT_EQ(w->BackColor(), QColor(0, 0, 255));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->S.OutOfPlace, 0);
}

TEST(Completion, NoOrTheQuestionItselfAtTheFirstQuestionEndsTheProgram) {
    for (int panel : {3, 1}) {
        auto w = OpenGame();
        ReachFirstQuestion(*w);
        const int beeps = platform::Beep::Count();
        const int ends = platform::App::EndCount();
        ClickPanel(*w, w->StatusBar1[2], panel);
        EXPECT_EQ(platform::App::EndCount(), ends + 1) << panel;
        EXPECT_FALSE(w->isVisible()) << panel;
        EXPECT_EQ(platform::Beep::Count(), beeps) << panel;
    }
}

TEST(Completion, YesTwiceDealsTheSamePictureAgain) {
    auto w = OpenGame();
    ReachFirstQuestion(*w);
    ClickPanel(*w, w->StatusBar1[2], 2);
    const int beeps = platform::Beep::Count();
    ClickPanel(*w, w->StatusBar1[2], 2);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->S.SOS, 2);
    EXPECT_EQ(w->S.PictureName, "Squirrel");
    EXPECT_GE(w->S.OutOfPlace, 2);
    EXPECT_TRUE(w->StatusBar1[1]->Visible());
    EXPECT_FALSE(w->StatusBar1[2]->Visible());
    EXPECT_EQ(w->StatusBar1[1]->Panels(1).Text, QString::fromStdString(window::Greeting));
    EXPECT_EQ(w->BackColor(), platform::Form::ButtonFace());
    EXPECT_TRUE(w->mnuScramblePicture->Checked());
    EXPECT_EQ(platform::Beep::Count(), beeps);
    // The board is open to play again.
    const std::vector<Integer> dealt = Pieces(*w);
    Drag(*w, 1, 4);
    EXPECT_NE(Pieces(*w), dealt);
}

TEST(Completion, NoOrTheQuestionAtTheSecondQuestionStartsLoadPicture) {
    for (int panel : {3, 1}) {
        auto w = OpenGame();
        ReachFirstQuestion(*w);
        ClickPanel(*w, w->StatusBar1[2], 2);
        QSignalSpy load(w->mnuLoadPicture, &platform::MenuItem::Click);
        const int beeps = platform::Beep::Count();
        driver::CancelDialog();  // the open dialog comes up; the player thinks better of it
        ClickPanel(*w, w->StatusBar1[2], panel);
        EXPECT_EQ(load.count(), 1) << panel;
        EXPECT_TRUE(w->StatusBar1[1]->Visible()) << panel;
        EXPECT_FALSE(w->StatusBar1[2]->Visible()) << panel;
        EXPECT_EQ(w->StatusBar1[1]->Panels(1).Text, "Choose another picture.") << panel;
        EXPECT_EQ(w->BackColor(), QColor(0, 0, 255)) << panel;
        EXPECT_EQ(platform::Beep::Count(), beeps) << panel;
        EXPECT_TRUE(w->isVisible()) << panel;
        EXPECT_EQ(w->S.OutOfPlace, 0) << panel;

        // The progress line now up answers nothing.
        ClickPanel(*w, w->StatusBar1[1], 1);
        EXPECT_EQ(load.count(), 1) << panel;
        EXPECT_EQ(w->StatusBar1[1]->Panels(1).Text, "Choose another picture.") << panel;
        EXPECT_TRUE(w->isVisible()) << panel;
    }
}

TEST(Completion, AnotherPictureChosenAtTheSecondQuestionStartsANewPuzzle) {
    QTemporaryDir dir;
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QString path = dir.filePath(QStringLiteral("Meadow.png"));
    ASSERT_TRUE(picture.save(path));

    auto w = OpenGame();
    ReachFirstQuestion(*w);
    ClickPanel(*w, w->StatusBar1[2], 2);
    driver::PickInDialog(path);
    ClickPanel(*w, w->StatusBar1[2], 3);

    EXPECT_EQ(w->S.PictureName, "Meadow");
    EXPECT_EQ(w->Picture1->Picture().size(), QSize(300, 200));
    EXPECT_GE(w->S.OutOfPlace, 2);
    EXPECT_EQ(w->BackColor(), platform::Form::ButtonFace());
    EXPECT_TRUE(w->StatusBar1[1]->Visible());
    EXPECT_EQ(w->StatusBar1[1]->Panels(1).Text, "Here's your puzzle to solve!");
}

TEST(Completion, ClickOnTheProgressLineDoesNothingWhilePlaying) {
    auto w = OpenGame();
    const std::vector<Integer> dealt = Pieces(*w);
    QSignalSpy load(w->mnuLoadPicture, &platform::MenuItem::Click);
    const int beeps = platform::Beep::Count();
    ClickPanel(*w, w->StatusBar1[1], 1);
    EXPECT_EQ(Pieces(*w), dealt);
    EXPECT_EQ(load.count(), 0);
    EXPECT_EQ(platform::Beep::Count(), beeps);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->StatusBar1[2]->Visible());
    EXPECT_EQ(w->StatusBar1[1]->Panels(1).Text, QString::fromStdString(window::Greeting));
}
