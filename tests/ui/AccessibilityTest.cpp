/*
 * Checks what the board tells a screen reader, through Qt's accessibility interface. One test
 * reads the board as a table and compares each cell's name, position and rectangle with the known
 * arrangement, then changes the number of pieces. The other plays by keyboard while a Listener
 * collects the events, and checks both the events heard and the state the interfaces report
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <utility>
#include <vector>

#include "support/KnownBoard.h"

using namespace driver;

namespace {

// The index is the cell and the value its piece: cells 0 and 1, 2 and 3, 6 and 7 hold each other's
// pieces, while 4, 5 and 8 are home.
const std::vector<int> Pairs{1, 0, 3, 2, 4, 5, 7, 6, 8};  // six out of place

// Hears what the program tells assistive technology about one object, as a
// screen reader would through Qt's accessibility interface. Qt passes events
// on only while its accessibility is on, as when a screen reader is running:
// the listener switches it on, the way Qt's own tests do, and off again.
class Listener {
public:
    // The handler goes in before accessibility is switched on. The handler is a plain function, so
    // the watched object and the events are static, and only one Listener may live at a time.
    explicit Listener(QObject* watched) {
        watched_ = watched;
        // Drops events left unread by an earlier Listener, which would otherwise count for this
        // one.
        heard().clear();
        previous_ = QAccessible::installUpdateHandler(&Hear);
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!platform) ADD_FAILURE() << "this platform has no accessibility";
        else platform->setActive(true);
        EXPECT_TRUE(QAccessible::isActive());
    }
    // Puts the previous handler back, so later tests are not heard by this class.
    ~Listener() {
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
        QAccessible::installUpdateHandler(previous_);
        watched_ = nullptr;
    }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // (event, child) pairs, in order; emptied by reading.
    static std::vector<std::pair<QAccessible::Event, int>> Take() { return std::exchange(heard(), {}); }

private:
    static void Hear(QAccessibleEvent* e) {
        // Events about other objects are ignored. The child number is the cell's index, or -1 when
        // the event concerns the board as a whole.
        if (e->object() == watched_) heard().emplace_back(e->type(), e->child());
    }
    static std::vector<std::pair<QAccessible::Event, int>>& heard() {
        static std::vector<std::pair<QAccessible::Event, int>> events;
        return events;
    }
    static inline QObject* watched_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Cells count from 0 and the spoken rows and columns from 1: cell 5 with 3 per side is row 5 / 3 +
// 1 = 2, column 5 % 3 + 1 = 3.
QString Expected(int cell, int perSide, bool home) {
    return QStringLiteral("Row %1, column %2: %3")
        .arg(cell / perSide + 1)
        .arg(cell % perSide + 1)
        .arg(home ? QStringLiteral("in place") : QStringLiteral("out of place"));
}

// Looks for the pair anywhere in the list, so other events, repeats and their order do not matter.
bool Heard(const std::vector<std::pair<QAccessible::Event, int>>& events, QAccessible::Event type, int child) {
    return std::find(events.begin(), events.end(), std::make_pair(type, child)) != events.end();
}

}  // namespace

TEST(Accessibility, TheBoardIsATableOfCellsNamedByTheirPlaceAndTheirPiece) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w->Board());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->text(QAccessible::Name), "Board");
    EXPECT_TRUE(board->state().focusable);
    ASSERT_NE(board->tableInterface(), nullptr);
    EXPECT_EQ(board->tableInterface()->rowCount(), 3);
    EXPECT_EQ(board->tableInterface()->columnCount(), 3);
    ASSERT_EQ(board->childCount(), 9);
    // Cell rectangles are in screen coordinates, so the board's own rectangle is mapped to the
    // screen before they are compared.
    const QRect onScreen(w->Board()->mapToGlobal(QPoint(0, 0)), w->Board()->size());
    for (int cell = 0; cell < 9; ++cell) {
        QAccessibleInterface* c = board->child(cell);
        ASSERT_NE(c, nullptr) << cell;
        const bool home = Pairs[static_cast<std::size_t>(cell)] == cell;
        EXPECT_EQ(c->role(), QAccessible::Cell) << cell;
        EXPECT_EQ(c->text(QAccessible::Name), Expected(cell, 3, home)) << cell;
        EXPECT_EQ(c->text(QAccessible::Description), Expected(cell, 3, home)) << cell;
        EXPECT_EQ(c->parent(), board) << cell;
        EXPECT_EQ(board->indexOfChild(c), cell) << cell;
        ASSERT_NE(c->tableCellInterface(), nullptr) << cell;
        EXPECT_EQ(c->tableCellInterface()->rowIndex(), cell / 3) << cell;
        EXPECT_EQ(c->tableCellInterface()->columnIndex(), cell % 3) << cell;
        EXPECT_EQ(board->tableInterface()->cellAt(cell / 3, cell % 3), c) << cell;
        EXPECT_TRUE(onScreen.contains(c->rect())) << cell;
        // The reverse lookup: the point in the middle of a cell must lead back to that same cell.
        EXPECT_EQ(board->childAt(c->rect().center().x(), c->rect().center().y()), c) << cell;
    }
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), "Row 1, column 1: out of place");
    EXPECT_EQ(board->child(4)->text(QAccessible::Name), "Row 2, column 2: in place");

    // Another number of pieces: another table.
    Listener listening(w->Board());
    Choose(w->Menu().piecesPerSide[4]);
    // The change is announced for the table itself, hence child -1, and not cell by cell.
    EXPECT_TRUE(Heard(Listener::Take(), QAccessible::TableModelChanged, -1));
    EXPECT_EQ(board->childCount(), 16);
    EXPECT_EQ(board->tableInterface()->rowCount(), 4);
    const game::Board& pieces = w->Game().Pieces();
    // The command makes a new deal, so whether piece 15 is home is read from the game and not from
    // Pairs.
    EXPECT_EQ(board->child(15)->text(QAccessible::Name), Expected(15, 4, pieces.PieceIn(15) == 15));
    EXPECT_EQ(board->child(5)->tableCellInterface()->rowIndex(), 1);
    // The last valid index is 15; one past it must give null.
    EXPECT_EQ(board->child(16), nullptr);
}

TEST(Accessibility, TheFocusFollowsTheCursorAndMovesAreHeard) {
    auto w = OpenGame();
    SetBoard(*w, Pairs);
    // Keys go to the control that has the keyboard, so the steps below depend on the board having
    // it.
    ASSERT_TRUE(w->Board()->hasFocus());
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w->Board());
    Listener listening(w->Board());

    Key(*w, Qt::Key_Right);  // shows the cursor on cell 0
    EXPECT_TRUE(Heard(Listener::Take(), QAccessible::Focus, 0));
    Key(*w, Qt::Key_Right);
    EXPECT_TRUE(Heard(Listener::Take(), QAccessible::Focus, 1));
    // Down adds one row of three: from cell 1 to cell 4.
    Key(*w, Qt::Key_Down);
    EXPECT_TRUE(Heard(Listener::Take(), QAccessible::Focus, 4));
    ASSERT_EQ(board->focusChild(), board->child(4));
    EXPECT_TRUE(board->child(4)->state().focused);
    EXPECT_FALSE(board->child(1)->state().focused);
    EXPECT_EQ(board->focusChild()->text(QAccessible::Description), "Row 2, column 2: in place");

    // A piece lifted is the table's selected cell; the drop renames both cells.
    Key(*w, Qt::Key_Up);
    Key(*w, Qt::Key_Space);  // lifts cell 1 (piece 0)
    EXPECT_TRUE(board->child(1)->state().selected);
    EXPECT_EQ(board->tableInterface()->selectedCellCount(), 1);
    EXPECT_EQ(board->tableInterface()->selectedCells().value(0), board->child(1));
    Key(*w, Qt::Key_Left);
    // Throws away the events of the lift and the cursor's move, so that what is taken next comes
    // from the drop alone.
    Listener::Take();
    // The second Space drops piece 0 on cell 0 and sends piece 1 to cell 1. Both are then home, so
    // both names change.
    Key(*w, Qt::Key_Space);
    const auto dropped = Listener::Take();
    for (int child : {0, 1}) {
        EXPECT_TRUE(Heard(dropped, QAccessible::NameChanged, child)) << child;
        EXPECT_TRUE(Heard(dropped, QAccessible::DescriptionChanged, child)) << child;
    }
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), "Row 1, column 1: in place");
    EXPECT_EQ(board->focusChild()->text(QAccessible::Name), "Row 1, column 1: in place");
    EXPECT_EQ(board->tableInterface()->selectedCellCount(), 0);

    // An undo is heard too.
    Key(*w, Qt::Key_Z, Qt::ControlModifier);
    // Undo puts piece 1 back in cell 0, which is out of place again.
    EXPECT_TRUE(Heard(Listener::Take(), QAccessible::NameChanged, 0));
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), "Row 1, column 1: out of place");

    // The finished picture has no cursor to follow.
    Choose(w->Menu().unscrambled);
    EXPECT_EQ(board->focusChild(), nullptr);
    EXPECT_FALSE(board->child(0)->state().focused);
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), "Row 1, column 1: in place");
}
