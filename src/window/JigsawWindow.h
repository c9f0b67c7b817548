#pragma once

#include <QMenu>
#include <array>
#include <memory>

#include "board/BoardPainter.h"
#include "board/rules/PuzzleState.h"
#include "platform/Form.h"
#include "platform/MenuItem.h"
#include "platform/PictureBox.h"
#include "platform/StatusBar.h"
#include "platform/core/Random.h"

namespace files {
class LoadPictureCommand;
class PrintCommand;
}
namespace moves {
class MouseHandlers;
}

namespace window {

using board::Integer;
using board::Single;

// The game's one window. It owns the puzzle state for the life of the program,
// holds the controls the other parts draw on or listen to, and carries the menu
// tree through which every command arrives.
class ScaleAndStatusMenus;

class JigsawWindow : public platform::Form {
    Q_OBJECT
public:
    // Builds the controls and menus, then runs the start-up steps.
    explicit JigsawWindow(QWidget* parent = nullptr);
    ~JigsawWindow() override;

    // The puzzle state.
    board::PuzzleState S;
    platform::Random Rng;

    // Controls. Picture1 holds the source picture (hidden), Picture2 is the board,
    // Picture3 the floating piece above it. StatusBar1[1] is the progress line,
    // StatusBar1[2] the question bar; exactly one of them is visible.
    platform::PictureBox* Picture1;
    platform::PictureBox* Picture2;
    platform::PictureBox* Picture3;
    std::array<platform::StatusBar*, 3> StatusBar1{};

    // Menus. Groups are indexed by their value: mnuWhichScale[1..2], mnuSetSOS[2..12].
    QMenu* mnuFile;
    platform::MenuItem* mnuLoadPicture;
    platform::MenuItem* mnuSave;
    platform::MenuItem* mnuRestore;
    platform::MenuItem* mnuPrint;
    platform::MenuItem* mnuExit;
    QMenu* mnuScale;
    std::array<platform::MenuItem*, 3> mnuWhichScale{};
    QMenu* mnuCondition;
    platform::MenuItem* mnuScramblePicture;
    platform::MenuItem* mnuUnscramblePicture;
    QMenu* mnuSize;
    std::array<platform::MenuItem*, 13> mnuSetSOS{};
    QMenu* mnuMode;
    platform::MenuItem* mnuDragMode;
    platform::MenuItem* mnuSwapMode;
    QMenu* mnuStatusLine;
    platform::MenuItem* mnuReportProgress;

    // Board operations.
    void PaintPiece(Integer piece, Integer cell);
    void RedrawBoard();
    void ShowSolvedPicture();
    void CountOutOfPlace();

    // Dealing.
    void Scramble();
    void SelectPieceCount(Integer index);

    // Completion: shows the finished picture and asks about another puzzle.
    void CheckSolved();
    void StatusBar1_PanelClick(int index, int panel);

    // Window operations.
    void LayoutWindow();
    void UpdateCaption();
    void ShowStatus(int k, const QString& text);
    void ReportProgress();
    static Single Max(Single a, Single b);
    static Single Min(Single a, Single b);

    // Menu commands.
    void mnuSetSOS_Click(int index);
    void mnuScramblePicture_Click();
    void mnuUnscramblePicture_Click();
    void mnuExit_Click();

private:
    void CreateControls();
    void CreateMenus();
    void ConnectCommands();
    void Form_Load();
    void ArrangeStatusBars();
    // A rebuilt board ends any drag, so that no stale piece can be dropped.
    void EndDragForRebuild();

    std::unique_ptr<board::BoardPainter> painter_;
    std::unique_ptr<ScaleAndStatusMenus> scaleAndStatusMenus_;
    std::unique_ptr<files::PrintCommand> print_;
    std::unique_ptr<moves::MouseHandlers> moves_;
    std::unique_ptr<files::LoadPictureCommand> loadPicture_;
};

}  // namespace window
