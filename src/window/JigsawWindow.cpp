/*
 * Builds the parts of the window around one game and one picture, and carries control both ways
 * between them. Menu choices, drops and answers go to the game or to a file command; the game
 * reports back through the observer callbacks at the end, which redraw the board, caption, marks
 * and status line. Picture reading shares the one reading_ object, whose BusyChanged signal starts
 * and ends the holding back of input. The parts refer to one another, so the order in which they
 * are made and taken down matters.
 */
#include "window/JigsawWindow.h"

#include <QCoreApplication>
#include <QMenuBar>

#include "files/BringInPictureCommand.h"
#include "files/BuiltInPicture.h"
#include "files/LoadPictureCommand.h"
#include "files/PictureOffer.h"
#include "files/PrintCommand.h"
#include "files/SavedGameCommands.h"
#include "game/Texts.h"
#include "platform/BackgroundWork.h"
#include "platform/Desktop.h"
#include "platform/PictureBox.h"
#include "platform/ScaledPictures.h"
#include "window/BusyPointer.h"
#include "window/ClipboardPicture.h"
#include "window/InputHold.h"
#include "window/PictureDrop.h"
#include "window/PictureWindow.h"
#include "window/PlayerSettings.h"
#include "window/RecordLine.h"
#include "window/Settings.h"
#include "window/WholePicture.h"

namespace window {

JigsawWindow::JigsawWindow(platform::Desktop& desktop, game::RandomSource& random, QWidget* parent)
    : platform::FixedSizeWindow(parent), desktop_(desktop), game_(random), picture_(files::BuiltInPicture()) {
    SetCaption(ContactLine());
    setWindowIcon(QIcon(QStringLiteral(":/icons/jigsaw.ico")));

    // Each part is handed others made before it, so this order must hold: the layout takes the
    // board and status line, the file commands take reading_, bringIn_ takes loadPicture_, and
    // clipboard_ takes the menus' paste item.
    reading_ = std::make_unique<platform::BackgroundWork>();
    board_ = std::make_unique<BoardView>(Client(), game_, picture_,
                                         [this](game::AnswerResult r) { Answered(r); });
    status_ = std::make_unique<StatusLine>(Client(), game_, ContactLine(),
                                           [this](game::AnswerResult r) { Answered(r); });
    menus_ = std::make_unique<Menus>(menuBar());
    layout_ = std::make_unique<WindowLayout>(*this, *board_, *status_, picture_, desktop_);
    loadPicture_ = std::make_unique<files::LoadPictureCommand>(this, game_, picture_, *reading_);
    savedGame_ = std::make_unique<files::SavedGameCommands>(this, game_, picture_, desktop_, *reading_);
    print_ = std::make_unique<files::PrintCommand>(this, picture_, game_, desktop_.PrinterPatience());
    bringIn_ = std::make_unique<files::BringInPictureCommand>(game_, *loadPicture_, desktop_, *reading_);
    clipboard_ = std::make_unique<ClipboardPicture>(menus_->pastePicture);
    drop_ = std::make_unique<PictureDrop>(this, game_,
                                          [this](const files::PictureOffer& offer) { bringIn_->Take(offer); });
    busyPointer_ = new BusyPointer(this);
    boardHold_ = new InputHold({Board(), FloatingPiece()}, this);
    connect(reading_.get(), &platform::BackgroundWork::BusyChanged, this, [this](bool busy) { ShowReading(busy); });
    // The board's resized copy of a picture read is made beside the window too
    // (and the whole picture window's, when it is open).
    const files::ReadyPictureFor ready = [this](int piecesPerSide) -> files::ReadyPicture {
        // The open state is copied when the outer function is called, so the inner one does not
        // touch wholePicture_. That pointer is still null at this point of the constructor: the
        // outer function must not be called before it is set below.
        return [pixels = layout_->PiecesPictureSizeFor(piecesPerSide),
                wholePicture = wholePicture_->IsOpen()](const QImage& picture) {
            const QSize size = pixels(picture.size());
            // Only a reduction in both directions is prepared: a 4000 x 3000 picture shown at 800
            // x 600 is, a 600 x 450 one enlarged to 800 x 600 is not. An empty size means there is
            // nothing to prepare.
            if (!size.isEmpty() && size.width() < picture.width() && size.height() < picture.height())
                platform::ScaledPictures::Prepare(picture, size);
            const QSize preview = PictureWindow::PreviewSize(picture.size());
            // A picture of at most 2048 pixels each way is its own preview and needs no copy; one
            // of 4096 x 3072 gets a copy of 2048 x 1536.
            if (wholePicture && preview != picture.size()) platform::ScaledPictures::Prepare(picture, preview);
        };
    };
    loadPicture_->GetReadyWith(ready);
    savedGame_->GetReadyWith(ready);
    ConnectMenus();
    // Made before the whole picture and the record line, which both take a reference to it.
    settings_ = std::make_unique<PlayerSettings>(desktop_.SettingsFile());
    wholePicture_ = new WholePicture(this, menus_->wholePicture, picture_, game_, *settings_,
                                     desktop_.PlacesWindows());
    record_ = new RecordLine(Client(), menus_->showRecord, ProgressLine(), QuestionBar(), game_, desktop_,
                             *settings_);

    // The client area as designed, until the layout sizes the window.
    SetWidth(6690);
    SetHeight(6015);
    // Set only now that the parts the callbacks reach exist, and before UsePicture, so that
    // whatever the game reports about its first picture arrives here.
    game_.SetObserver(this);
    game_.UsePicture(files::BuiltInPictureName,
                     files::BuiltInPicturePath(desktop_.ProgramFolder()).toStdString());
}

JigsawWindow::~JigsawWindow() {
    // A picture still being read is waited for and dropped, before anything
    // its reading was given goes.
    reading_.reset();
    // The game is a member and outlives this body, so it lets go of the window before the parts
    // its callbacks use are deleted.
    game_.SetObserver(nullptr);
    // Before the settings they write to go.
    delete record_;
    // Left to Qt, children are deleted in the base class's destructor, which runs after the
    // members, settings_ among them, have gone.
    delete wholePicture_;
}

// Runs in the constructor while settings_, wholePicture_ and record_ are still unset, so the
// handlers read members only when they fire. The Whole Picture and Moves and Time items are not
// connected here; they are handed to WholePicture and RecordLine.
void JigsawWindow::ConnectMenus() {
    using platform::MenuItem;
    const Menus& m = *menus_;
    connect(m.loadPicture, &MenuItem::Chosen, this, [this] { loadPicture_->Run(); });
    connect(m.pastePicture, &MenuItem::Chosen, this, [this] { bringIn_->Take(clipboard_->Offer()); });
    connect(m.save, &MenuItem::Chosen, this, [this] { savedGame_->Save(); });
    connect(m.restore, &MenuItem::Chosen, this, [this] { savedGame_->Restore(); });
    connect(m.print, &MenuItem::Chosen, this, [this] { print_->Run(); });
    // Greyed while a print waits for the printer: one print at a time.
    print_->OnWaitingChanged([this](bool waiting) {
        menus_->print->SetEnabled(!waiting);
        busyPointer_->Set(BusyPointer::Work::Printing, waiting);
    });
    connect(m.exit, &MenuItem::Chosen, this, [this] { Exit(); });

    // Both items share one handler, and the layout is not told which was chosen: it switches, and
    // the marks are then set from the scale it reports.
    for (MenuItem* item : {m.normalScale, m.fitScreen})
        connect(item, &MenuItem::Chosen, this, [this] {
            layout_->SwitchScale(game_.PiecesPerSide());
            ShowCaptionAndMarks();
            game_.Redraw();
        });

    connect(m.scrambled, &MenuItem::Chosen, this, [this] { game_.Scramble(); });
    connect(m.unscrambled, &MenuItem::Chosen, this, [this] { game_.ShowFinishedPicture(); });
    // Each handler keeps its own copy of n, so the item at index 4 deals 4 x 4. Slots below
    // FewestPiecesPerSide stay null in the array, so a loop over it must start there.
    for (int n = game::FewestPiecesPerSide; n <= game::MostPiecesPerSide; ++n)
        connect(m.piecesPerSide[static_cast<std::size_t>(n)], &MenuItem::Chosen, this,
                [this, n] { game_.ChoosePiecesPerSide(n); });

    for (MenuItem* item : {m.dragMode, m.swapMode})
        connect(item, &MenuItem::Chosen, this, [this] { game_.SwitchMode(); });
    connect(m.showCount, &MenuItem::Chosen, this, [this] { game_.ToggleCount(); });
    connect(m.undo, &MenuItem::Chosen, this, [this] { game_.Undo(); });
    connect(m.redo, &MenuItem::Chosen, this, [this] { game_.Redo(); });

    // A frame the window manager adds later widens what the menu bar needs.
    connect(this, &platform::FixedSizeWindow::FrameChanged, this, [this] { layout_->LayOut(game_.PiecesPerSide()); });
}

void JigsawWindow::StartWithPicture(const QString& file, std::function<void(bool dealt)> done) {
    // The file is remembered only if it was dealt, and before `done` hears of it. An empty `done`
    // is allowed.
    const bool started = loadPicture_->OpenFile(file, [this, file, done = std::move(done)](bool dealt) {
        if (dealt) loadPicture_->RememberFile(file);
        if (done) done(dealt);
    });
    // Nothing else is read when the program starts.
    Q_ASSERT(started);
    (void)started;
}

bool JigsawWindow::ReadingPicture() const { return reading_->Busy(); }

// Called with true when a reading begins and false when it ends, so whatever is held here must be
// released by the same call. SetHeld is used rather than SetEnabled because ShowHistory sets the
// enabled state of undo and redo from the game's history, on its own schedule.
void JigsawWindow::ShowReading(bool reading) {
    const Menus& m = *menus_;
    for (platform::MenuItem* item : {m.loadPicture, m.pastePicture, m.restore, m.normalScale, m.fitScreen,
                                     m.scrambled, m.unscrambled, m.undo, m.redo})
        item->SetHeld(reading);
    for (int n = game::FewestPiecesPerSide; n <= game::MostPiecesPerSide; ++n)
        m.piecesPerSide[static_cast<std::size_t>(n)]->SetHeld(reading);
    boardHold_->SetHeld(reading);
    drop_->SetHeld(reading);
    busyPointer_->Set(BusyPointer::Work::ReadingPicture, reading);
    if (reading) status_->ShowReading();
    else status_->ShowStatus();
}

// Both the board and the status line report here, so an answer has the same effect whichever of
// them it came from.
void JigsawWindow::Answered(game::AnswerResult result) {
    switch (result) {
        case game::AnswerResult::Nothing: break;
        case game::AnswerResult::EndProgram: Exit(); break;
        // Goes through the menu item's own action, so that it runs what choosing Load Picture
        // runs.
        case game::AnswerResult::ChooseAnotherPicture: menus_->loadPicture->Action()->trigger(); break;
    }
}

void JigsawWindow::Exit() {
    hide();
    desktop_.EndProgram();
}

// Rebuilds everything from the game and the layout as they stand, so it can be called after any
// change. The mode's name is looked up in the game's translation context, not the window's.
void JigsawWindow::ShowCaptionAndMarks() {
    const char* mode = game_.Mode() == game::PlayMode::Drag ? game::DragModeName : game::SwapModeName;
    SetCaption(QString::fromStdString(
        game::CaptionText(ContactLine().toStdString(), files::ShownPictureName(game_.PictureName()).toStdString(), game_.PiecesPerSide(),
                          QCoreApplication::translate(game::TextContext, mode).toStdString())));
    menus_->ShowMarks(game_, layout_->NormalScale());
}

// ---- What the game asks to show ---------------------------------------------

void JigsawWindow::PictureChanged() {
    layout_->LayOutNewPicture(game_.PiecesPerSide());
    wholePicture_->PictureChanged();
}

// The marks are refreshed too, since Scrambled and Unscrambled follow whether the game is
// finished, and the caption carries the piece count.
void JigsawWindow::BoardChanged() {
    board_->DrawWholeBoard();
    ShowCaptionAndMarks();
}

void JigsawWindow::CellsChanged(const std::vector<int>& cells) { board_->DrawCells(cells); }

void JigsawWindow::FloatingPieceShown(int piece, int cell, bool lifted) {
    board_->ShowFloatingPiece(piece, cell, lifted);
}

void JigsawWindow::FloatingPieceHidden() { board_->HideFloatingPiece(); }

void JigsawWindow::StatusChanged() {
    // There is no default: a backdrop without a case here would leave the previous colour
    // standing.
    switch (game_.Background()) {
        case game::Backdrop::Plain: SetBackColor(ButtonFace()); break;
        case game::Backdrop::Finished: SetBackColor(Qt::black); break;
        case game::Backdrop::SamePicture: SetBackColor(QColor(0, 0, 255)); break;
    }
    status_->ShowStatus();
    record_->Follow();
    // Every move, undo and redo changes the progress line: the menu items that
    // take moves back and make them again follow the history here.
    menus_->ShowHistory(game_);
}

void JigsawWindow::SettingsChanged() { ShowCaptionAndMarks(); }

void JigsawWindow::CursorChanged() { board_->ShowCursor(); }

void JigsawWindow::Chime() { desktop_.Chime(); }

}  // namespace window
