/*
 * Shows the board to Qt's accessibility layer as a table of cells. MakeAccessible installs a
 * factory that answers for a BoardWidget with a BoardTable, which makes a CellItem when a cell is
 * first asked for and remembers its id. Both read the game at each question, so moves need no
 * update here; the Announce functions only tell listeners what has changed. Cell numbers run row
 * by row and serve as child indexes too, in the table and in the events.
 */
#include "window/BoardAccessibility.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>
#include <optional>
#include <set>

#include "game/Game.h"
#include "game/Texts.h"
#include "window/BoardWidget.h"

namespace window {
namespace {

// The cell whose piece the player holds (lifted or selected), if any.
std::optional<int> HeldCell(const game::Game& g) {
    // A lifted piece goes before a selected one. With neither, the result is empty, which equals
    // no cell number; isSelected relies on that.
    if (g.Dragging()) return g.LiftedCell();
    if (g.HasSelection()) return g.SelectedCell();
    return std::nullopt;
}

// One cell of the board (its index is its cell number). It keeps no state of its
// own: everything is read from the game when asked, so a cell stays true
// through moves, deals and a new number of pieces.
class CellItem final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CellItem(BoardWidget* board, int index) : board_(board), index_(index) {}

    bool isValid() const override {
        // The guarded pointer turns null when the board is destroyed, and a new deal with fewer
        // pieces leaves high indexes behind: on 16 cells, index 20 is invalid until the board
        // grows again. The methods that read the game check this first.
        return board_ && index_ < board_->Game().Pieces().CellCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Name and description give the same sentence; other kinds of text stay empty. A piece is home
    // when its number equals its cell's. Rows and columns are spoken from 1: with 4 pieces a side,
    // index 6 is row 2, column 3.
    QString text(QAccessible::Text t) const override {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description)) return {};
        const game::Game& g = Board()->Game();
        const bool home = g.Pieces().PieceIn(index_) == index_;
        return QCoreApplication::translate(game::TextContext,
                                           home ? game::CellInPlacePattern : game::CellOutOfPlacePattern)
            .arg(rowIndex() + 1)
            .arg(columnIndex() + 1);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // CellPixels counts from the board's own corner, while Qt expects screen coordinates here.
        const QRect cell = Board()->CellPixels(index_);
        return {board_->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const game::Game& g = Board()->Game();
        s.focusable = true;
        s.selectable = true;
        // The same three conditions as in the table's focusChild and in AnnounceCursor. They must
        // change together, or a screen reader is sent to a cell that denies having the focus.
        s.focused = board_->hasFocus() && !g.IsFinished() && g.CursorCell() == index_;
        s.selected = isSelected();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed: the table cell interface is the second base class, at another
        // address than the first, and Qt takes the untyped pointer as exactly that interface.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && HeldCell(Board()->Game()) == index_; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return isValid() ? index_ % Board()->Game().PiecesPerSide() : -1; }
    int rowIndex() const override { return isValid() ? index_ / Board()->Game().PiecesPerSide() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const BoardWidget* Board() const { return board_.data(); }

    QPointer<BoardWidget> board_;
    int index_;
};

// The board: a table whose children are its cells. The cells' interfaces are
// made when first asked for and kept (Qt's accessibility cache owns them by
// id) until the board goes.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit BoardTable(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Table) {}
    // Qt's cache owns the cells and would keep them after the table is gone, so each one made is
    // deleted here by its id.
    ~BoardTable() override {
        for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return QAccessibleWidget::isValid() && Board(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QCoreApplication::translate("BoardAccessibility", "Board");
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return isValid() ? Board()->Game().Pieces().CellCount() : 0; }
    QAccessibleInterface* child(int index) const override {
        // An invalid board counts 0 children, so this check turns away every index then.
        if (index < 0 || index >= childCount()) return nullptr;
        const auto known = cells_.find(index);
        // A cell asked for again must be the same interface, as its id is how Qt tells it apart.
        // Entries past the end of a smaller board stay in the map and serve again when the board
        // grows.
        if (known != cells_.end()) return QAccessible::accessibleInterface(known->second);
        auto* cell = new CellItem(qobject_cast<BoardWidget*>(widget()), index);
        // Registering hands the cell over to Qt's cache; from here on it is reached, and finally
        // deleted, through the id.
        cells_[index] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    // Searches by identity among the cells made so far. One left from a larger board gives -1, in
    // step with what child accepts.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [index, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child) return index < childCount() ? index : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!isValid()) return nullptr;
        // Qt asks in screen coordinates, the reverse of CellItem::rect. A point in no cell gives
        // null.
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < childCount(); ++index)
            if (Board()->CellPixels(index).contains(at)) return child(index);
        return nullptr;
    }
    // The cursor's cell, while the board has the keyboard and is open to play.
    QAccessibleInterface* focusChild() const override {
        if (!isValid() || !widget()->hasFocus() || Board()->Game().IsFinished()) return nullptr;
        return child(Board()->Game().CursorCell());
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // QAccessibleWidget does not know of the table interface, so it is answered here and the
        // other kinds are passed on.
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const int perSide = Side();
        // The column needs its own check: with 4 pieces a side, row 0 and column 5 would otherwise
        // give index 5, which is row 1, column 1. An invalid board has side 0 and refuses
        // everything.
        if (row < 0 || column < 0 || row >= perSide || column >= perSide) return nullptr;
        return child(row * perSide + column);
    }
    int selectedCellCount() const override { return isValid() && HeldCell(Board()->Game()) ? 1 : 0; }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (!selectedCellCount()) return {};
        // The optional can be read without a check because the count above is 0 when nothing is
        // held.
        return {child(*HeldCell(Board()->Game()))};
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Side(); }
    int rowCount() const override { return Side(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const BoardWidget* Board() const { return qobject_cast<const BoardWidget*>(object()); }
    int Side() const { return isValid() ? Board()->Game().PiecesPerSide() : 0; }

    // Cell number to the id in Qt's cache. Mutable because child, const in Qt's interface, fills
    // it on demand.
    mutable std::map<int, QAccessible::Id> cells_;
};

// Qt offers objects of other classes to the factory too; null leaves those to other factories.
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    auto* board = qobject_cast<BoardWidget*>(object);
    return board ? new BoardTable(board) : nullptr;
}

void Send(BoardWidget& board, QAccessible::Event type, int child) {
    // The child is given as a cell number, which Qt looks up through BoardTable::child.
    QAccessibleEvent event(&board, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void MakeAccessible(BoardWidget& board) {
    // One factory serves all boards, so the static installs it on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
    // Should the board have been asked about while it was still being made
    // (a plain widget then), that answer is forgotten, and the next question
    // reaches the factory.
    QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&board);
    // A BoardTable already in place is kept, together with the cells it has made.
    if (known && !dynamic_cast<BoardTable*>(known)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}

// Only while assistive technology listens (Qt's accessibility is on): Qt
// would otherwise make the interfaces for each event only to drop it.
void AnnounceCursor(BoardWidget& board) {
    if (!QAccessible::isActive() || !board.hasFocus() || board.Game().IsFinished()) return;
    Send(board, QAccessible::Focus, board.Game().CursorCell());
}

void AnnounceCells(BoardWidget& board, const std::vector<int>& cells) {
    if (!QAccessible::isActive()) return;
    // The set drops duplicates, so a cell listed twice is announced once. Both events are sent
    // because name and description share their text.
    for (const int cell : std::set<int>(cells.begin(), cells.end())) {
        Send(board, QAccessible::NameChanged, cell);
        Send(board, QAccessible::DescriptionChanged, cell);
    }
}

void AnnounceBoard(BoardWidget& board) {
    if (!QAccessible::isActive()) return;
    // The reset goes first, so that the focus announced after it belongs to the new table.
    QAccessibleTableModelChangeEvent reset(&board, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    AnnounceCursor(board);
}

}  // namespace window
