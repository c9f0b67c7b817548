#pragma once

#include <functional>
#include <memory>

#include "files/SourcePicture.h"
#include "game/Game.h"
#include "platform/FixedSizeWindow.h"
#include "window/BoardView.h"
#include "window/BoardWidget.h"
#include "window/FloatingPieceWidget.h"
#include "window/Menus.h"
#include "window/StatusLine.h"
#include "window/WindowLayout.h"

namespace files {
class BringInPictureCommand;
class LoadPictureCommand;
class PrintCommand;
class SavedGameCommands;
}
namespace platform {
class BackgroundWork;
class Desktop;
}

namespace window {

class BusyPointer;
class ClipboardPicture;
class InputHold;
class PictureDrop;
class PlayerSettings;
class RecordLine;
class WholePicture;

// The game's one window: the board with its floating piece, the progress line
// or question bar, and the menus. It shows the game and hands the player's
// input to it; the rules are the game's own (game/), the file commands live in
// files/.
class JigsawWindow : public platform::FixedSizeWindow, private game::GameObserver {
    Q_OBJECT
public:
    // Deals the built-in picture 3 x 3. `desktop` gives the screen, the
    // program's folder, the sound and the end; `random` the deals.
    JigsawWindow(platform::Desktop& desktop, game::RandomSource& random, QWidget* parent = nullptr);
    ~JigsawWindow() override;

    const game::Game& Game() const { return game_; }
    game::Game& Game() { return game_; }
    const files::SourcePicture& Picture() const { return picture_; }
    files::SourcePicture& Picture() { return picture_; }
    const Menus& Menu() const { return *menus_; }
    const WindowLayout& Layout() const { return *layout_; }
    const BoardView& View() const { return *board_; }
    const files::PrintCommand& Printing() const { return *print_; }

    // Deals the picture in `file` (a full path) instead, as Load Picture does
    // with a file chosen in its dialog, which then opens on it: for the
    // picture the program is started with. The file is read beside the
    // window; `done` runs once that is over, with false, the game unchanged,
    // when the file could not be opened as a picture.
    void StartWithPicture(const QString& file, std::function<void(bool dealt)> done);

    // Whether a picture is being read beside the window. Meanwhile the board
    // takes no input, drops are refused, and the commands that would change
    // the picture or the board are greyed.
    bool ReadingPicture() const;

    // The parts the player sees and clicks.
    BoardWidget* Board() const { return board_->Board(); }
    FloatingPieceWidget* FloatingPiece() const { return board_->FloatingPiece(); }
    platform::StatusBar* ProgressLine() const { return status_->ProgressLine(); }
    platform::StatusBar* QuestionBar() const { return status_->QuestionBar(); }
    // What the player may ask to see besides: the whole picture in a window
    // of its own, and the record of moves and time.
    const WholePicture& PictureLook() const { return *wholePicture_; }
    const RecordLine& Record() const { return *record_; }

private:
    void ConnectMenus();
    void Answered(game::AnswerResult result);
    void ShowCaptionAndMarks();
    void ShowReading(bool reading);
    void Exit();

    // What the game asks to show.
    void PictureChanged() override;
    void BoardChanged() override;
    void CellsChanged(const std::vector<int>& cells) override;
    void FloatingPieceShown(int piece, int cell, bool lifted) override;
    void FloatingPieceHidden() override;
    void StatusChanged() override;
    void SettingsChanged() override;
    void CursorChanged() override;
    void Chime() override;

    platform::Desktop& desktop_;
    game::Game game_;
    files::SourcePicture picture_;
    // Pictures are read here, one at a time.
    std::unique_ptr<platform::BackgroundWork> reading_;
    BusyPointer* busyPointer_ = nullptr;  // children of the window
    InputHold* boardHold_ = nullptr;
    std::unique_ptr<Menus> menus_;
    std::unique_ptr<BoardView> board_;
    std::unique_ptr<StatusLine> status_;
    std::unique_ptr<WindowLayout> layout_;
    std::unique_ptr<files::LoadPictureCommand> loadPicture_;
    std::unique_ptr<files::SavedGameCommands> savedGame_;
    std::unique_ptr<files::PrintCommand> print_;
    // Pictures dropped on the window or pasted.
    std::unique_ptr<files::BringInPictureCommand> bringIn_;
    std::unique_ptr<ClipboardPicture> clipboard_;
    std::unique_ptr<PictureDrop> drop_;
    // Remembered for the player between runs.
    std::unique_ptr<PlayerSettings> settings_;
    WholePicture* wholePicture_ = nullptr;  // children of the window
    RecordLine* record_ = nullptr;
};

}  // namespace window
