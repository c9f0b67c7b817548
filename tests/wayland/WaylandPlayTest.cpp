// Playing under a real Wayland compositor: keys and the menus' access keys
// (typed by wtype into sway; weston has no input seat, so there they go to the
// window in-process), drop and paste of pictures, printing, the completion
// sound and the accessible board.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "files/PrintCommand.h"
#include "sound/SoundSink.h"
#include "support/KnownBoard.h"
#include "wayland/Wayland.h"

using namespace driver;
using wayland::UnderSway;

namespace {

constexpr int CompositorPatience = 60000;
const std::vector<int> Pairs{1, 0, 3, 2, 4, 5, 7, 6, 8};

std::unique_ptr<window::JigsawWindow> Play() {
    auto w = OpenUnshown();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get(), CompositorPatience));
    // sway gives a new window the keyboard; weston, with no seat, gives it
    // nothing: there the window is made active from inside, as the player's
    // click would, and the keys go to it in-process.
    if (UnderSway()) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get(), CompositorPatience));
    } else {
        QApplication::setActiveWindow(w.get());
    }
    QApplication::processEvents();
    return w;
}

// Keys typed on the keyboard: through the compositor by wtype under sway (each
// after a pause, as Qt takes the keyboard only once it is told of it), as Qt's
// key events under weston. `wtypeKeys` names them as wtype does.
void Type(window::JigsawWindow& w, const QStringList& wtypeKeys, const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>& qtKeys) {
    if (!UnderSway()) {
        for (const auto& [key, modifiers] : qtKeys) Key(w, key, modifiers);
        return;
    }
    QStringList args{"-s", "800"};
    args += wtypeKeys;
    bool ok = false;
    wayland::Compositor().Run(QStringLiteral("wtype"), args, &ok);
    EXPECT_TRUE(ok) << "wtype " << args.join(' ').toStdString();
}

}  // namespace

TEST(WaylandPlay, TheKeyboardLiftsCarriesAndDropsAPiece) {
    auto w = Play();
    SetBoard(*w, Pairs);
    // Right shows the frame on cell 0; Space lifts piece 1, Right carries it
    // to cell 1, Space puts it down there: both pieces are home.
    Type(*w, {"-k", "Right", "-k", "space", "-k", "Right", "-k", "space"},
         {{Qt::Key_Right, {}}, {Qt::Key_Space, {}}, {Qt::Key_Right, {}}, {Qt::Key_Space, {}}});
    const std::vector<int> done{0, 1, 3, 2, 4, 5, 7, 6, 8};
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pieces(*w) == done; }, CompositorPatience));
    EXPECT_EQ(Pieces(*w), done);
    EXPECT_FALSE(w->Game().CarryingPiece());
}

// Alt+S opens the Scale menu, F in it chooses Fit Screen. (Under sway the menu
// closes again once wtype ends: its keyboard leaves the seat with it.)
TEST(WaylandPlay, AccessKeysOpenAMenuAndChooseInIt) {
    auto w = Play();
    QMenu* scale = qobject_cast<QMenu*>(w->Menu().fitScreen->Action()->associatedObjects().value(0));
    ASSERT_NE(scale, nullptr);
    int shown = 0;
    QObject::connect(scale, &QMenu::aboutToShow, [&] { ++shown; });
    if (UnderSway()) {
        Type(*w, {"-M", "alt", "-k", "s", "-m", "alt", "-s", "800", "-k", "f"}, {});
    } else {
        Key(*w, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return scale->isVisible(); }, CompositorPatience));
        QTest::keyClick(scale, Qt::Key_F);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->Layout().NormalScale(); }, CompositorPatience));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(w->Menu().fitScreen->Checked());
}

TEST(WaylandPlay, APictureDroppedOrPastedBecomesThePuzzle) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto w = Play();
    const DropAnswer dropped = DropOnWindow(*w, *FilesData({WritePlainPicture(dir, 120, 90)}));
    EXPECT_TRUE(dropped.dropped);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Game().PictureName() == "120x90"; }, CompositorPatience));

    // The clipboard is the compositor's: only a seat has one (sway's).
    if (!UnderSway()) return;
    PutOnClipboard(FilesData({WritePlainPicture(dir, 150, 100)}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Menu().pastePicture->Enabled(); }, CompositorPatience));
    Type(*w, {"-M", "ctrl", "-k", "v", "-m", "ctrl"}, {});
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Game().PictureName() == "150x100"; }, CompositorPatience))
        << w->Game().PictureName();
    EmptyClipboard();
}

TEST(WaylandPlay, AFinishedPuzzleChimesAndTheBoardIsReadAsATable) {
    auto w = Play();
    SetBoard(*w, {1, 0, 2, 3, 4, 5, 6, 7, 8});
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w->Board());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    ASSERT_EQ(board->childCount(), 9);
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), "Row 1, column 1: out of place");
    EXPECT_EQ(board->child(8)->text(QAccessible::Name), "Row 3, column 3: in place");

    sink::Clear();
    const int chimes = Desktop().chimes;
    Drag(*w, 0, 1);
    EXPECT_EQ(Desktop().chimes, chimes + 1);
    const std::optional<sink::Sound> sound = sink::WaitForSound(30);
    ASSERT_TRUE(sound) << "nothing was played";
    EXPECT_GT(sound->peak, 0.01);
}

TEST(WaylandPlay, PrintSendsThePictureToThePrinter) {
    const QDir out(qEnvironmentVariable("JIGSAW_PRINT_OUT"));
    if (qEnvironmentVariableIsEmpty("JIGSAW_PRINT_OUT")) GTEST_SKIP() << "no print server named";
    auto printed = [&] { return out.entryList(QDir::Files).size(); };
    const qsizetype before = printed();
    auto w = Play();
    Choose(w->Menu().print);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->Printing().Waiting(); }, CompositorPatience));
    EXPECT_TRUE(QTest::qWaitFor([&] { return printed() > before; }, CompositorPatience))
        << "nothing reached the print server";
}
