#include <gtest/gtest.h>

#include <QMenuBar>

#include "game/Geometry.h"
#include "platform/PictureBox.h"
#include "platform/StatusBar.h"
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
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_FALSE(w->QuestionBar()->Visible());

    EXPECT_TRUE(w->Menu().normalScale->Checked());
    EXPECT_FALSE(w->Menu().fitScreen->Checked());
    EXPECT_TRUE(w->Menu().scrambled->Checked());
    EXPECT_FALSE(w->Menu().unscrambled->Checked());
    for (int n = 2; n <= 12; ++n) EXPECT_EQ(w->Menu().piecesPerSide[n]->Checked(), n == 3) << n;
    EXPECT_TRUE(w->Menu().dragMode->Checked());
    EXPECT_FALSE(w->Menu().swapMode->Checked());
    EXPECT_FALSE(w->Menu().showCount->Checked());
}

TEST(Startup, StateAfterLoad) {
    auto w = OpenGame();
    EXPECT_EQ(w->Game().PictureName(), "Squirrel");
    EXPECT_EQ(w->Game().PicturePath(), (driver::Desktop().ProgramFolder() + "/Squirrel.jpg").toStdString());
    EXPECT_TRUE(w->Layout().NormalScale());
    EXPECT_EQ(w->Layout().ScaleFactor(), 1.0f);
    EXPECT_EQ(w->Game().PiecesPerSide(), 3);
    EXPECT_EQ(w->Game().Pieces().CellCount(), 9);
    EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 9));
    EXPECT_GE(w->Game().OutOfPlace(), 2);
    EXPECT_EQ(w->Game().OutOfPlace(), driver::CountOutOfPlace(*w));
    EXPECT_FALSE(w->Game().HasSelection());
}

TEST(Startup, GeometryOfWindowAndBoxes) {
    auto w = OpenGame();
    // The source picture, 400 x 274 pixels, is held but not shown: the only
    // boxes on the window are the board and the floating piece.
    EXPECT_EQ(w->Picture().Width(), 6000.0f);
    EXPECT_EQ(w->Picture().Height(), 4110.0f);
    EXPECT_EQ(w->findChildren<platform::PictureBox*>().size(), 2);
    EXPECT_EQ(w->Board()->Width(), 6060.0f);
    EXPECT_EQ(w->Board()->Height(), 4170.0f);
    EXPECT_EQ(w->Board()->ScaleWidth(), 6000.0f);
    EXPECT_EQ(w->Board()->Left(), 180.0f);
    EXPECT_EQ(w->Board()->Top(), 700.0f);
    EXPECT_EQ(w->Width(), 6460.0f);
    EXPECT_EQ(w->Height(), 5770.0f);
    EXPECT_EQ(w->FloatingPiece()->Width(), 2000.0f);
    EXPECT_EQ(w->FloatingPiece()->Height(), 1370.0f);
    EXPECT_FALSE(w->FloatingPiece()->Visible());
    // The window on screen has the outer size it was given (no frame offscreen).
    EXPECT_EQ(w->frameGeometry().width(), 431);  // 6460 twips on whole pixels
}

TEST(Startup, MenuTreeCaptionsInOrder) {
    auto w = OpenGame();
    QStringList top;
    for (const QAction* a : w->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&File", "&Scale", "&Condition", "&Pieces", "&Mode", "S&tatus"}));
    // "P&aste Picture" is an addition to the File menu's old items, placed with
    // Load Picture (see PastePictureTest.cpp).
    EXPECT_EQ(MenuCaptions(w->Menu().fileMenu),
              (QStringList{"&Load Picture", "P&aste Picture", "-", "&Save", "&Restore", "-", "&Print", "-",
                           "E&xit"}));
    EXPECT_EQ(MenuCaptions(w->Menu().scaleMenu), (QStringList{"&Normal", "&Fit Screen"}));
    // Whole Picture and Moves and Time are additions after the old items (see
    // PictureWindowTest.cpp and MovesAndTimeTest.cpp).
    EXPECT_EQ(MenuCaptions(w->Menu().conditionMenu),
              (QStringList{"&Scrambled ", "&Unscrambled ", "-", "&Whole Picture"}));
    // The Mode menu's own items, then Undo and Redo after them (ModeMenuEndsWithUndoAndRedo).
    EXPECT_EQ(MenuCaptions(w->Menu().modeMenu).mid(0, 2), (QStringList{"&Drag Mode", "&Swap Mode"}));
    EXPECT_EQ(MenuCaptions(w->Menu().statusMenu), (QStringList{"&Show", "&Moves and Time"}));
    const QStringList pieces = MenuCaptions(w->Menu().piecesMenu);
    ASSERT_EQ(pieces.size(), 11);
    EXPECT_EQ(pieces.front(), "2 x 2  (4 pieces)");
    EXPECT_EQ(pieces[1], "3 x 3  (9 pieces)");
    EXPECT_EQ(pieces.back(), "12 x 12  (144 pieces)");
    // Every old item: Paste Picture alone has a shortcut (Ctrl+V) and is greyed
    // out while the clipboard holds no picture.
    for (const QAction* a : w->menuBar()->actions())
        for (const QAction* item : a->menu()->actions()) {
            if (item == w->Menu().undo->Action() || item == w->Menu().redo->Action() ||
                item == w->Menu().pastePicture->Action() || item == w->Menu().wholePicture->Action())
                continue;
            EXPECT_TRUE(item->isEnabled());
            EXPECT_TRUE(item->shortcut().isEmpty());
        }
}

TEST(Startup, ModeMenuEndsWithUndoAndRedo) {
    auto w = OpenGame();
    EXPECT_EQ(MenuCaptions(w->Menu().modeMenu),
              (QStringList{"&Drag Mode", "&Swap Mode", "-", "&Undo", "&Redo"}));
    // Nothing to take back or redo yet.
    EXPECT_FALSE(w->Menu().undo->Enabled());
    EXPECT_FALSE(w->Menu().redo->Enabled());
    EXPECT_EQ(w->Menu().undo->Action()->shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    EXPECT_EQ(w->Menu().redo->Action()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    EXPECT_FALSE(w->Menu().undo->Action()->isCheckable());
    // Every menu's access keys stay each its own.
    for (const QAction* top : w->menuBar()->actions()) {
        QStringList keys;
        for (const QAction* item : top->menu()->actions()) {
            const qsizetype amp = item->text().indexOf('&');
            if (amp >= 0) keys << item->text().mid(amp + 1, 1).toUpper();
        }
        const qsizetype withKeys = keys.size();
        keys.removeDuplicates();
        EXPECT_EQ(keys.size(), withKeys) << top->text().toStdString();
    }
}
