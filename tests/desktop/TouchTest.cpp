#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "support/KnownBoard.h"

// A finger on the game's window on a real X server: Qt makes the same mouse
// events of it there as on any platform, and the assists' menu is a real
// popup window with its grab.
namespace {


QMenu* WaitForPopup() {
    for (int i = 0; i < 1000; ++i) {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return menu;
        QTest::qWait(10);
    }
    return nullptr;
}

}  // namespace

TEST(Touch, DragAndHoldByFingerOnTheXServer) {
    using namespace driver;
    auto w = OpenGame();
    SetBoard(*w, {1, 0, 3, 2, 4, 5, 7, 6, 8});
    Fingers finger(*w);
    finger.Down(0, w->Board(), CellCentre(*w, 0));
    finger.Move(0, w->Board(), CellCentre(*w, 1));
    finger.Up(0, w->Board(), CellCentre(*w, 1));
    EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6, 8}));

    // Held on cell 2, which fetches its own piece from cell 3.
    finger.Down(0, w->Board(), CellCentre(*w, 2));
    QMenu* menu = WaitForPopup();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("assistMenu"));
    finger.Up(0, w->Board(), CellCentre(*w, 2));
    EXPECT_FALSE(w->Game().Dragging());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    Fingers(menu->windowHandle()).Tap(menu->actionGeometry(menu->actions().at(1)).center());
    QApplication::processEvents();
    EXPECT_EQ(Pieces(*w), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 6, 8}));
}
