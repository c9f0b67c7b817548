#include "window/Menus.h"

#include <QCoreApplication>
#include <QMenuBar>

#include "game/Controls.h"
#include "game/Game.h"
#include "window/QtInput.h"

namespace window {
namespace {

// The menus' words, in the player's language. The captions below are marked
// for the translators' tools with the context "Menus".
QString Words(const char* caption) { return QCoreApplication::translate("Menus", caption); }

platform::MenuItem* Item(QMenu* menu, const char* caption) {
    return new platform::MenuItem(menu->addAction(Words(caption)));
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
    for (const game::KeyChord& chord : game::KeysFor(action)) keys << KeySequenceOf(chord);
    item->Action()->setShortcuts(keys);
}

}  // namespace

Menus::Menus(QMenuBar* bar) {
    fileMenu = bar->addMenu(Words(QT_TRANSLATE_NOOP("Menus", "&File")));
    loadPicture = Command(fileMenu, QT_TRANSLATE_NOOP("Menus", "&Load Picture"));
    // With the other way to bring a picture in; "a" is the one access key of
    // its caption the File menu has free.
    pastePicture = Command(fileMenu, QT_TRANSLATE_NOOP("Menus", "P&aste Picture"));
    pastePicture->Action()->setShortcuts(QKeySequence::Paste);
    fileMenu->addSeparator();
    save = Command(fileMenu, QT_TRANSLATE_NOOP("Menus", "&Save"));
    restore = Command(fileMenu, QT_TRANSLATE_NOOP("Menus", "&Restore"));
    fileMenu->addSeparator();
    print = Command(fileMenu, QT_TRANSLATE_NOOP("Menus", "&Print"));
    fileMenu->addSeparator();
    exit = Command(fileMenu, QT_TRANSLATE_NOOP("Menus", "E&xit"));

    scaleMenu = bar->addMenu(Words(QT_TRANSLATE_NOOP("Menus", "&Scale")));
    normalScale = Item(scaleMenu, QT_TRANSLATE_NOOP("Menus", "&Normal"));
    fitScreen = Item(scaleMenu, QT_TRANSLATE_NOOP("Menus", "&Fit Screen"));

    conditionMenu = bar->addMenu(Words(QT_TRANSLATE_NOOP("Menus", "&Condition")));
    scrambled = Item(conditionMenu, QT_TRANSLATE_NOOP("Menus", "&Scrambled "));
    unscrambled = Item(conditionMenu, QT_TRANSLATE_NOOP("Menus", "&Unscrambled "));
    // A look at the finished picture that, unlike Unscrambled, ends nothing.
    conditionMenu->addSeparator();
    wholePicture = new platform::MenuItem(
        conditionMenu->addAction(QCoreApplication::translate("Menus", "&Whole Picture")));
    GiveShortcuts(wholePicture, game::KeyAction::WholePicture);

    piecesMenu = bar->addMenu(Words(QT_TRANSLATE_NOOP("Menus", "&Pieces")));
    for (int n = game::FewestPiecesPerSide; n <= game::MostPiecesPerSide; ++n) {
        // The count in brackets takes the plural its number needs (%n).
        const QString caption =
            QCoreApplication::translate("Menus", "%1 x %1  (%n pieces)", nullptr, n * n).arg(n);
        piecesPerSide[static_cast<std::size_t>(n)] = new platform::MenuItem(piecesMenu->addAction(caption));
    }

    modeMenu = bar->addMenu(Words(QT_TRANSLATE_NOOP("Menus", "&Mode")));
    dragMode = Item(modeMenu, QT_TRANSLATE_NOOP("Menus", "&Drag Mode"));
    swapMode = Item(modeMenu, QT_TRANSLATE_NOOP("Menus", "&Swap Mode"));
    // Taking a move back is a way of moving pieces too. At the end of this
    // menu, so that no other item moves and no access key is taken twice.
    modeMenu->addSeparator();
    undo = Command(modeMenu, QT_TRANSLATE_NOOP("Menus", "&Undo"));
    redo = Command(modeMenu, QT_TRANSLATE_NOOP("Menus", "&Redo"));
    GiveShortcuts(undo, game::KeyAction::Undo);
    GiveShortcuts(redo, game::KeyAction::Redo);

    statusMenu = bar->addMenu(Words(QT_TRANSLATE_NOOP("Menus", "S&tatus")));
    showCount = Item(statusMenu, QT_TRANSLATE_NOOP("Menus", "&Show"));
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
