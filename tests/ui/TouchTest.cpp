#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyleHints>
#include <QTest>

#include "support/KnownBoard.h"
#include "support/TestDesktop.h"
#include "window/rules/FingerPress.h"

using namespace driver;

// A finger on the board: a drag is the left button's drag, a tap a left click
// however the finger wobbles, and a finger held still offers the placement
// assists in a menu; menus and the question bar take a finger as a click.
namespace {

const std::vector<int> Pairs{1, 0, 3, 2, 4, 5, 7, 6, 8};  // six out of place
// Cell 0 holds 1, cell 1 holds 2, cell 2 holds 0; the rest are two swapped pairs.
const std::vector<int> Cycle{1, 2, 0, 4, 3, 5, 7, 6, 8};

std::unique_ptr<window::JigsawWindow> Open(const std::vector<int>& pieces, bool swapMode) {
    auto w = OpenGame();
    SetBoard(*w, pieces);
    if (swapMode) Choose(w->Menu().swapMode);
    // The count on the progress line, so that it shows every move's result.
    Choose(w->Menu().showCount);
    return w;
}

QWidget* HoldSign(const window::JigsawWindow& w) { return w.findChild<QWidget*>(QStringLiteral("holdSign")); }

QMenu* OpenPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// Waits, as a child holding still does, until the assists' menu is up.
QMenu* WaitForAssistMenu() {
    QMenu* menu = nullptr;
    for (int i = 0; i < 300 && !menu; ++i) {
        QTest::qWait(10);
        menu = OpenPopup();
    }
    return menu && menu->objectName() == QStringLiteral("assistMenu") ? menu : nullptr;
}

// A finger taps an item of an open menu.
void TapItem(QMenu* menu, QAction* action) {
    Fingers finger(menu->windowHandle());
    finger.Tap(menu->actionGeometry(action).center());
}

// The board, the window and the progress line as the player sees them.
struct Seen {
    std::vector<int> pieces;
    QImage window;
    QString progress;
    game::Move last;
    bool operator==(const Seen&) const = default;
};
Seen Look(window::JigsawWindow& w) {
    return {Pieces(w), w.grab().toImage(), w.ProgressLine()->PanelAt(0).Text, w.Game().LastMove()};
}

int DragDistancePixels() { return QGuiApplication::styleHints()->startDragDistance(); }

}  // namespace

TEST(Touch, FingerDragIsTheMouseDragOverTheSamePoints) {
    // From the middle of cell 0, by steps, over to cell 5 and back to cell 1:
    // every point as far as a pixel of a drag, the first beyond the drag
    // distance (so that the mouse's piece would have moved too).
    const QPointF from = CellCentre(*OpenGame(), 0);
    std::vector<QPointF> path;
    for (int step = 1; step <= 6; ++step) path.push_back(from + QPointF(step * 700, step * 400));
    path.push_back(from + QPointF(2100, 150));
    ASSERT_GT(700 / platform::TwipsPerPixel + 400 / platform::TwipsPerPixel, DragDistancePixels());
    // The mouse's drag first, then the finger's (the window system drops a
    // pointer move to where the pointer already is).
    struct Step {
        bool visible, dragging;
        float left, top;
        std::optional<int> selected;
        bool operator==(const Step&) const = default;
    };
    const auto step = [](const window::JigsawWindow& w) {
        return Step{w.FloatingPiece()->Visible(), w.Game().Dragging(), w.FloatingPiece()->Left(),
                    w.FloatingPiece()->Top(), w.Game().SelectedCell()};
    };
    for (bool swapMode : {false, true}) {
        auto mouse = Open(Pairs, swapMode), finger = Open(Pairs, swapMode);
        std::vector<Step> mouseSteps;
        Press(*mouse, mouse->Board(), from);
        for (const QPointF& at : path) {
            MoveTo(*mouse, mouse->Board(), at);
            QApplication::processEvents();
            mouseSteps.push_back(step(*mouse));
        }
        Release(*mouse, mouse->Board(), path.back());
        QApplication::processEvents();

        Fingers touch(*finger);
        touch.Down(0, finger->Board(), from);
        for (std::size_t i = 0; i < path.size(); ++i) {
            touch.Move(0, finger->Board(), path[i]);
            EXPECT_TRUE(step(*finger) == mouseSteps[i]) << "step " << i << " swap mode " << swapMode;
        }
        touch.Up(0, finger->Board(), path.back());
        const Seen seen = Look(*finger);
        EXPECT_TRUE(seen == Look(*mouse)) << "swap mode " << swapMode;
        if (!swapMode) {
            EXPECT_EQ(seen.pieces, (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));
        }
        EXPECT_FALSE(HoldSign(*finger)->isVisible());
    }
}

TEST(Touch, AJitteryTapIsATapWhereTheFingerCameDown) {
    // Down three pixels inside cell 4's left edge, wobbling out over cell 3
    // and lifted there, never the drag distance from where it came down.
    const int d = DragDistancePixels();
    ASSERT_GE(d, 4);
    for (bool swapMode : {false, true}) {
        auto w = Open(Pairs, swapMode);
        const game::Rect cell5 = w->View().CellRect(4);
        const QPointF down(cell5.x + 3 * platform::TwipsPerPixel + 7, CellCentre(*w, 4).y());
        const std::vector<QPointF> wobble{down + QPointF(-2 * platform::TwipsPerPixel, platform::TwipsPerPixel), down + QPointF(platform::TwipsPerPixel, -(d - 3) * platform::TwipsPerPixel),
                                          down + QPointF(-(d - 2) * platform::TwipsPerPixel, 0)};
        MarkProgressLine(*w);
        Fingers finger(*w);
        finger.Down(0, w->Board(), down);
        for (const QPointF& at : wobble) {
            finger.Move(0, w->Board(), at);
            // Nothing lifts or follows the wobble.
            EXPECT_FALSE(w->Game().Dragging()) << swapMode;
            EXPECT_FALSE(w->FloatingPiece()->Visible()) << swapMode;
        }
        ASSERT_EQ(w->View().CellPixels(3).contains(WindowPoint(w->Board(), wobble.back()) -
                                                   w->Board()->pos()),
                  true);
        finger.Up(0, w->Board(), wobble.back());
        EXPECT_EQ(Pieces(*w), Pairs) << swapMode;
        if (swapMode) {
            // Chosen, as a click on cell 4 chooses.
            EXPECT_EQ(w->Game().SelectedCell(), 4);
            EXPECT_TRUE(w->FloatingPiece()->Visible());
        } else {
            // Lifted and put down again, as a click does: a move of nothing.
            EXPECT_EQ(w->Game().LastMove(), (game::Move{{{4, 4}}}));
            EXPECT_TRUE(ProgressLineRefreshed(*w));
            EXPECT_FALSE(w->FloatingPiece()->Visible());
        }
    }
}

TEST(Touch, TapsInSwapModeChooseSwapAndChangeTheirMind) {
    auto mouse = Open(Pairs, true), finger = Open(Pairs, true);
    Fingers touch(*finger);
    // Choose 0, change the mind on it (the chosen copy lies over it), choose
    // 1 and swap it with 0.
    for (const int cell : {0, 0, 1, 0}) {
        Click(*mouse, mouse->Board(), CellCentre(*mouse, cell));
        touch.Tap(finger->Board(), CellCentre(*finger, cell));
        QApplication::processEvents();
        EXPECT_EQ(finger->Game().SelectedCell(), mouse->Game().SelectedCell()) << cell;
        EXPECT_EQ(finger->FloatingPiece()->Visible(), mouse->FloatingPiece()->Visible()) << cell;
        EXPECT_TRUE(Look(*finger) == Look(*mouse)) << cell;
    }
    EXPECT_EQ(Pieces(*finger), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));
    EXPECT_EQ(finger->Game().OutOfPlace(), 4);
}

TEST(Touch, AFingerHeldOnAPieceOffersTheAssists) {
    struct Case {
        int item;  // in the menu, from the top
        std::vector<int> after;
    };
    const Case cases[] = {
        {0, {2, 1, 0, 4, 3, 5, 7, 6, 8}},  // send home: 1 goes home, cell 0 gets 2
        {1, {0, 2, 1, 4, 3, 5, 7, 6, 8}},  // fetch: cell 0 fetches 0, 1 lies where 0 was
        {2, {0, 1, 2, 4, 3, 5, 7, 6, 8}},  // both: all three home
    };
    for (bool swapMode : {false, true})
        for (const Case& c : cases) {
            auto w = Open(Cycle, swapMode);
            const QImage before = BoardImage(*w);
            Fingers finger(*w);
            finger.Down(0, w->Board(), CellCentre(*w, 0));
            // While it holds: the sign shows, and nothing is lifted or chosen.
            QTest::qWait(200);
            ASSERT_NE(HoldSign(*w), nullptr);
            EXPECT_TRUE(HoldSign(*w)->isVisible());
            EXPECT_EQ(OpenPopup(), nullptr);
            QMenu* menu = WaitForAssistMenu();
            ASSERT_NE(menu, nullptr) << swapMode;
            EXPECT_FALSE(w->Game().Dragging());
            EXPECT_FALSE(w->Game().HasSelection());
            EXPECT_FALSE(w->FloatingPiece()->Visible());
            EXPECT_EQ(BoardImage(*w), before);
            EXPECT_TRUE(HoldSign(*w)->isVisible());  // marking the piece the menu is for
            // Three items, each at least a fingertip tall.
            const QList<QAction*> items = menu->actions();
            ASSERT_EQ(items.size(), 3);
            for (QAction* item : items) EXPECT_GE(menu->actionGeometry(item).height(), window::FingerPixels(96));
            // Lifting the finger leaves the menu up and the board as it was.
            finger.Up(0, w->Board(), CellCentre(*w, 0));
            EXPECT_EQ(OpenPopup(), menu);
            EXPECT_EQ(Pieces(*w), Cycle);

            TapItem(menu, items[c.item]);
            QApplication::processEvents();
            EXPECT_EQ(OpenPopup(), nullptr);
            EXPECT_EQ(Pieces(*w), c.after) << "item " << c.item << " swap " << swapMode;
            EXPECT_EQ(w->Game().OutOfPlace(), CountOutOfPlace(*w));
            EXPECT_FALSE(HoldSign(*w)->isVisible());
            EXPECT_FALSE(w->Game().Dragging());
        }
}

TEST(Touch, AMenuTouchedAwayFromChangesNothing) {
    auto w = Open(Cycle, false);
    Fingers finger(*w);
    finger.Down(0, w->Board(), CellCentre(*w, 4));
    QMenu* menu = WaitForAssistMenu();
    ASSERT_NE(menu, nullptr);
    finger.Up(0, w->Board(), CellCentre(*w, 4));
    // A touch on the board, away from the menu, only closes it; nor does the
    // touch that closed it count on the board.
    Fingers(*w).Tap(w->Board(), CellCentre(*w, 0));
    QApplication::processEvents();
    EXPECT_EQ(OpenPopup(), nullptr);
    QTest::qWait(1000);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(Pieces(*w), Cycle);
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_FALSE(HoldSign(*w)->isVisible());
}

TEST(Touch, AHeldMouseButtonKeepsItsPieceAndOpensNoMenu) {
    auto w = Open(Pairs, false);
    Press(*w, w->Board(), CellCentre(*w, 0));
    QTest::qWait(1200);
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_FALSE(HoldSign(*w)->isVisible());
    EXPECT_TRUE(w->Game().Dragging());
    Release(*w, w->Board(), CellCentre(*w, 1));
    EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));
}

TEST(Touch, AFingerRestingDuringADragOpensNoMenu) {
    for (bool swapMode : {false, true}) {
        auto w = Open(Pairs, swapMode);
        Fingers finger(*w);
        finger.Down(0, w->Board(), CellCentre(*w, 0));
        finger.Move(0, w->Board(), CellCentre(*w, 0) + QPointF(600, 0));
        EXPECT_FALSE(HoldSign(*w)->isVisible());
        QTest::qWait(1200);
        EXPECT_EQ(OpenPopup(), nullptr) << swapMode;
        EXPECT_EQ(w->Game().Dragging(), !swapMode);
        finger.Move(0, w->Board(), CellCentre(*w, 1));
        finger.Up(0, w->Board(), CellCentre(*w, 1));
        if (swapMode) {
            EXPECT_EQ(Pieces(*w), Pairs);  // chosen where it came down, as by the mouse
            EXPECT_EQ(w->Game().SelectedCell(), 0);
        } else {
            EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));
        }
    }
}

TEST(Touch, ASecondFingerChangesNothing) {
    // The first finger drags cell 0 to cell 1 while a second comes down on
    // cell 8, wanders to cell 4 and lifts, and comes down again on cell 6 and
    // holds there until the first one is done.
    for (bool swapMode : {false, true}) {
        auto w = Open(Pairs, swapMode);
        Fingers fingers(*w);
        fingers.Down(0, w->Board(), CellCentre(*w, 0));
        fingers.Down(1, w->Board(), CellCentre(*w, 8));
        fingers.Move(1, w->Board(), CellCentre(*w, 4));
        fingers.Up(1, w->Board(), CellCentre(*w, 4));
        fingers.Down(1, w->Board(), CellCentre(*w, 6));
        fingers.Move(0, w->Board(), CellCentre(*w, 1));
        fingers.Up(0, w->Board(), CellCentre(*w, 1));
        QTest::qWait(1000);
        EXPECT_EQ(OpenPopup(), nullptr) << swapMode;
        fingers.Up(1, w->Board(), CellCentre(*w, 6));
        if (swapMode) {
            EXPECT_EQ(Pieces(*w), Pairs);
            EXPECT_EQ(w->Game().SelectedCell(), 0);
        } else {
            EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));
            EXPECT_FALSE(w->Game().Dragging());
        }
    }
}

TEST(Touch, MenusAndTheQuestionBarTakeAFinger) {
    auto w = Open(Pairs, false);
    // The Mode menu, and Swap Mode in it.
    QMenu* mode = w->Menu().swapMode->Action()->associatedObjects().isEmpty()
                      ? nullptr
                      : qobject_cast<QMenu*>(w->Menu().swapMode->Action()->associatedObjects().first());
    ASSERT_NE(mode, nullptr);
    QMenuBar* bar = w->menuBar();
    Fingers(*w).Tap(bar->mapTo(w.get(), bar->actionGeometry(mode->menuAction()).center()));
    ASSERT_EQ(OpenPopup(), mode);
    TapItem(mode, w->Menu().swapMode->Action());
    EXPECT_EQ(OpenPopup(), nullptr);
    EXPECT_EQ(w->Game().Mode(), game::PlayMode::Swap);

    // Finished: the question bar's Yes, then its No, each by a finger.
    SetBoard(*w, {0, 1, 2, 3, 4, 5, 6, 8, 7});
    Fingers(*w).Tap(w->Board(), CellCentre(*w, 7));
    Fingers(*w).Tap(w->Board(), CellCentre(*w, 8));
    ASSERT_EQ(w->Game().AskedQuestion(), game::Question::AnotherPuzzle);
    platform::StatusBar* question = w->QuestionBar();
    // Yes and No are wider than a fingertip (600 twips, 40 pixels: 10.6 mm at
    // 96 dpi); their height is the bar's less its gaps, and the window's layout
    // keeps the bar at 495 twips (33 pixels): 29 pixels, 7.7 mm.
    for (int panel : {1, 2}) {
        EXPECT_GE(question->PanelRect(panel).width(), window::FingerPixels(96)) << panel;
        EXPECT_EQ(question->PanelRect(panel).height(), question->height() - 4) << panel;
    }
    EXPECT_EQ(question->height(), 33);
    Fingers(*w).Tap(question->mapTo(w.get(), question->PanelRect(1).center()));
    EXPECT_EQ(w->Game().AskedQuestion(), game::Question::SamePicture);
    // No asks for another picture: the open dialog comes up, and is cancelled.
    CancelDialog();
    Fingers(*w).Tap(question->mapTo(w.get(), question->PanelRect(2).center()));
    EXPECT_EQ(w->Game().AskedQuestion(), game::Question::None);
    EXPECT_EQ(w->Game().Note(), game::ProgressNote::ChooseAnotherPicture);
}
