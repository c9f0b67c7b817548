#include <gtest/gtest.h>

#include <QMenuBar>

#include "board/rules/Geometry.h"
#include "platform/Environment.h"
#include "support/Driver.h"
#include "window/Settings.h"

using driver::OpenGame;

namespace {

QStringList MenuCaptions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* a : menu->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

}  // namespace

TEST(Startup, WindowCaptionStatusAndMarks) {
    auto w = OpenGame();
    EXPECT_EQ(w->Caption(), window::ContactLine() + " - Squirrel - 3 x 3 - Drag Mode");
    EXPECT_EQ(w->StatusBar1[1]->Panels(1).Text, "Here's your puzzle to solve!");
    EXPECT_TRUE(w->StatusBar1[1]->Visible());
    EXPECT_FALSE(w->StatusBar1[2]->Visible());

    EXPECT_TRUE(w->mnuWhichScale[1]->Checked());
    EXPECT_FALSE(w->mnuWhichScale[2]->Checked());
    EXPECT_TRUE(w->mnuScramblePicture->Checked());
    EXPECT_FALSE(w->mnuUnscramblePicture->Checked());
    for (int n = 2; n <= 12; ++n) EXPECT_EQ(w->mnuSetSOS[n]->Checked(), n == 3) << n;
    EXPECT_TRUE(w->mnuDragMode->Checked());
    EXPECT_FALSE(w->mnuSwapMode->Checked());
    EXPECT_FALSE(w->mnuReportProgress->Checked());
}

TEST(Startup, StateAfterLoad) {
    auto w = OpenGame();
    EXPECT_EQ(w->S.PictureName, "Squirrel");
    EXPECT_EQ(w->S.PicturePath, (platform::App::Path() + "/Squirrel.jpg").toStdString());
    EXPECT_TRUE(w->S.NormalScale);
    EXPECT_EQ(w->S.ScaleFactor, 1.0f);
    EXPECT_EQ(w->S.SOS, 3);
    EXPECT_EQ(w->S.PieceCount, 9);
    EXPECT_TRUE(board::IsPermutation(w->S.Board, 9));
    EXPECT_GE(w->S.OutOfPlace, 2);
    EXPECT_EQ(w->S.OutOfPlace, driver::CountOutOfPlace(*w));
    EXPECT_TRUE(w->S.AwaitingPick);
}

TEST(Startup, GeometryOfWindowAndBoxes) {
    auto w = OpenGame();
    EXPECT_EQ(w->Picture1->Width(), 6060.0f);
    EXPECT_EQ(w->Picture1->Height(), 4170.0f);
    EXPECT_FALSE(w->Picture1->Visible());
    EXPECT_EQ(w->Picture2->Width(), 6060.0f);
    EXPECT_EQ(w->Picture2->Height(), 4170.0f);
    EXPECT_EQ(w->Picture2->ScaleWidth(), 6000.0f);
    EXPECT_EQ(w->Picture2->Left(), 180.0f);
    EXPECT_EQ(w->Picture2->Top(), 700.0f);
    EXPECT_EQ(w->Width(), 6460.0f);
    EXPECT_EQ(w->Height(), 5770.0f);
    EXPECT_EQ(w->Picture3->Width(), 2000.0f);
    EXPECT_EQ(w->Picture3->Height(), 1370.0f);
    EXPECT_FALSE(w->Picture3->Visible());
    // The window on screen has the outer size it was given (no frame offscreen).
    EXPECT_EQ(w->frameGeometry().width(), 431);  // 6460 twips on whole pixels
}

TEST(Startup, MenuTreeCaptionsInOrder) {
    auto w = OpenGame();
    QStringList top;
    for (const QAction* a : w->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&File", "&Scale", "&Condition", "&Pieces", "&Mode", "S&tatus"}));
    EXPECT_EQ(MenuCaptions(w->mnuFile),
              (QStringList{"&Load Picture", "-", "&Save", "&Restore", "-", "&Print", "-", "E&xit"}));
    EXPECT_EQ(MenuCaptions(w->mnuScale), (QStringList{"&Normal", "&Fit Screen"}));
    EXPECT_EQ(MenuCaptions(w->mnuCondition), (QStringList{"&Scrambled ", "&Unscrambled "}));
    EXPECT_EQ(MenuCaptions(w->mnuMode), (QStringList{"&Drag Mode", "&Swap Mode"}));
    EXPECT_EQ(MenuCaptions(w->mnuStatusLine), (QStringList{"&Show"}));
    const QStringList pieces = MenuCaptions(w->mnuSize);
    ASSERT_EQ(pieces.size(), 11);
    EXPECT_EQ(pieces.front(), "2 x 2  (4 pieces)");
    EXPECT_EQ(pieces[1], "3 x 3  (9 pieces)");
    EXPECT_EQ(pieces.back(), "12 x 12  (144 pieces)");
    for (const QAction* a : w->menuBar()->actions())
        for (const QAction* item : a->menu()->actions()) {
            EXPECT_TRUE(item->isEnabled());
            EXPECT_TRUE(item->shortcut().isEmpty());
        }
}
