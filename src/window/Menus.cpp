#include "window/Menus.h"

#include <QCoreApplication>
#include <QMenuBar>

#include "game/Controls.h"
#include "game/Game.h"
#include "platform/Keyboard.h"

namespace window {
namespace {

platform::MenuItem* Item(QMenu* menu, const char* caption, int index = 0) {
    return new platform::MenuItem(menu->addAction(QString::fromUtf8(caption)), index);
}

// A command that never carries a mark.
platform::MenuItem* Command(QMenu* menu, const char* caption) {
    platform::MenuItem* item = Item(menu, caption);
    item->Action()->setCheckable(false);
    return item;
}

// The keys the game's table gives the action, the first shown in the menu.
void GiveShortcuts(platform::MenuItem* item, game::KeyAction action) {
    QList<QKeySequence> keys;
    for (const auto& [key, shift] : game::KeysFor(action)) keys << platform::KeySequence(key, shift);
    item->Action()->setShortcuts(keys);
}

}  // namespace

Menus::Menus(QMenuBar* bar) {
    fileMenu = bar->addMenu(QStringLiteral("&File"));
    loadPicture = Command(fileMenu, "&Load Picture");
    // With the other way to bring a picture in; "a" is the one access key of
    // its caption the File menu has free.
    pastePicture = Command(fileMenu, "P&aste Picture");
    pastePicture->Action()->setShortcuts(QKeySequence::Paste);
    fileMenu->addSeparator();
    save = Command(fileMenu, "&Save");
    restore = Command(fileMenu, "&Restore");
    fileMenu->addSeparator();
    print = Command(fileMenu, "&Print");
    fileMenu->addSeparator();
    exit = Command(fileMenu, "E&xit");

    scaleMenu = bar->addMenu(QStringLiteral("&Scale"));
    normalScale = Item(scaleMenu, "&Normal", 1);
    fitScreen = Item(scaleMenu, "&Fit Screen", 2);

    conditionMenu = bar->addMenu(QStringLiteral("&Condition"));
    scrambled = Item(conditionMenu, "&Scrambled ");
    unscrambled = Item(conditionMenu, "&Unscrambled ");
    // A look at the finished picture that, unlike Unscrambled, ends nothing.
    conditionMenu->addSeparator();
    wholePicture = new platform::MenuItem(
        conditionMenu->addAction(QCoreApplication::translate("Menus", "&Whole Picture")));
    GiveShortcuts(wholePicture, game::KeyAction::WholePicture);

    piecesMenu = bar->addMenu(QStringLiteral("&Pieces"));
    for (int n = game::FewestPiecesPerSide; n <= game::MostPiecesPerSide; ++n) {
        const QString caption = QStringLiteral("%1 x %1  (%2 pieces)").arg(n).arg(n * n);
        piecesPerSide[static_cast<std::size_t>(n)] = new platform::MenuItem(piecesMenu->addAction(caption), n);
    }

    modeMenu = bar->addMenu(QStringLiteral("&Mode"));
    dragMode = Item(modeMenu, "&Drag Mode");
    swapMode = Item(modeMenu, "&Swap Mode");
    // Taking a move back is a way of moving pieces too. At the end of this
    // menu, so that no other item moves and no access key is taken twice.
    modeMenu->addSeparator();
    undo = Command(modeMenu, "&Undo");
    redo = Command(modeMenu, "&Redo");
    GiveShortcuts(undo, game::KeyAction::Undo);
    GiveShortcuts(redo, game::KeyAction::Redo);

    statusMenu = bar->addMenu(QStringLiteral("S&tatus"));
    showCount = Item(statusMenu, "&Show");
    showRecord = new platform::MenuItem(
        statusMenu->addAction(QCoreApplication::translate("Menus", "&Moves and Time")));
}

void Menus::ShowMarks(const game::Game& game, bool normal) {
    normalScale->SetChecked(normal);
    fitScreen->SetChecked(!normal);
    scrambled->SetChecked(!game.IsFinished());
    unscrambled->SetChecked(game.IsFinished());
    for (int n = game::FewestPiecesPerSide; n <= game::MostPiecesPerSide; ++n)
        piecesPerSide[static_cast<std::size_t>(n)]->SetChecked(n == game.PiecesPerSide());
    dragMode->SetChecked(game.Mode() == game::PlayMode::Drag);
    swapMode->SetChecked(game.Mode() == game::PlayMode::Swap);
    showCount->SetChecked(game.ShowsCount());
    ShowHistory(game);
}

void Menus::ShowHistory(const game::Game& game) {
    undo->SetEnabled(game.CanUndo());
    redo->SetEnabled(game.CanRedo());
}

}  // namespace window
