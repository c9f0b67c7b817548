// The yardstick for start-up: a plain Qt window with the game's menu bar (every
// menu and item, with their check marks and shortcuts) and its status line, showing the
// game's built-in picture at the game's window size, rendered into a PNG as
// `jigsaw --screenshot FILE` does. It is what any program showing the same
// things must do, and none of the game's own work: no deal, no board.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QAction* Item(QMenu* menu, const QString& caption, bool checked = false) {
    QAction* action = menu->addAction(caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

void AddMenus(QMenuBar* bar) {
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load Picture"));
    file->addAction(QStringLiteral("P&aste Picture"))->setShortcuts(QKeySequence::Paste);
    file->addSeparator();
    file->addAction(QStringLiteral("&Save"));
    file->addAction(QStringLiteral("&Restore"));
    file->addSeparator();
    file->addAction(QStringLiteral("&Print"));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    QMenu* scale = bar->addMenu(QStringLiteral("&Scale"));
    Item(scale, QStringLiteral("&Normal"), true);
    Item(scale, QStringLiteral("&Fit Screen"));
    QMenu* condition = bar->addMenu(QStringLiteral("&Condition"));
    Item(condition, QStringLiteral("&Scrambled "), true);
    Item(condition, QStringLiteral("&Unscrambled "));
    condition->addSeparator();
    Item(condition, QStringLiteral("&Whole Picture"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    QMenu* pieces = bar->addMenu(QStringLiteral("&Pieces"));
    for (int n = 2; n <= 12; ++n) Item(pieces, QStringLiteral("%1 x %1  (%2 pieces)").arg(n).arg(n * n), n == 3);
    QMenu* mode = bar->addMenu(QStringLiteral("&Mode"));
    Item(mode, QStringLiteral("&Drag Mode"), true);
    Item(mode, QStringLiteral("&Swap Mode"));
    mode->addSeparator();
    // Greyed out, as in the game before the first move.
    QAction* undo = mode->addAction(QStringLiteral("&Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setEnabled(false);
    QAction* redo = mode->addAction(QStringLiteral("&Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setEnabled(false);
    QMenu* status = bar->addMenu(QStringLiteral("S&tatus"));
    Item(status, QStringLiteral("&Show"));
    Item(status, QStringLiteral("&Moves and Time"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Jigsaw Puzzle - Squirrel - 9 Pieces - Drag Mode"));
    AddMenus(window.menuBar());
    auto* client = new QWidget(&window);
    auto* layout = new QVBoxLayout(client);
    auto* status = new QLabel(QStringLiteral("Here's your puzzle to solve!"), client);
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(status);
    auto* picture = new QLabel(client);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(JIGSAW_BUILT_IN_PICTURE)));
    layout->addWidget(picture, 1);
    window.setCentralWidget(client);
    window.resize(427, 381);  // the game's window at start-up, menu bar included
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
