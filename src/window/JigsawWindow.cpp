#include "window/JigsawWindow.h"

#include <QMenuBar>
#include <cmath>

#include "board/rules/Completion.h"
#include "board/rules/Deal.h"
#include "files/PrintCommand.h"
#include "moves/MouseHandlers.h"
#include "files/LoadPictureCommand.h"
#include "files/SavedGameCommands.h"
#include "platform/Environment.h"
#include "window/ScaleAndStatusMenus.h"
#include "window/Settings.h"
#include "window/rules/Layout.h"
#include "window/rules/Texts.h"

// The pictures and icon are linked in from a static library, so their
// resource table has to be registered by hand.
static void RegisterResources() { Q_INIT_RESOURCE(jigsaw); }

namespace window {
namespace {

constexpr float StatusBarHeight = 495;
const QColor BoardColour(64, 0, 64);

QImage BuiltInPicture() { return QImage(QStringLiteral(":/pictures/squirrel.jpg")); }

}  // namespace

JigsawWindow::JigsawWindow(QWidget* parent) : platform::Form(parent) {
    RegisterResources();
    SetCaption(ContactLine());
    setWindowIcon(QIcon(QStringLiteral(":/icons/jigsaw.ico")));
    CreateControls();
    CreateMenus();
    painter_ = std::make_unique<board::BoardPainter>(S, *Picture1, *Picture2);
    ConnectCommands();
    Form_Load();
}

JigsawWindow::~JigsawWindow() = default;

void JigsawWindow::CreateControls() {
    QWidget* client = Client();

    Picture1 = new platform::PictureBox(client);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->SetVisible(false);
    Picture1->SetAutoSize(true);
    Picture1->Move(480, 940);
    Picture1->SetSize(6060, 4170);
    Picture1->SetPicture(BuiltInPicture());

    Picture2 = new platform::PictureBox(client);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->SetBackColor(BoardColour);
    Picture2->Move(180, 700);
    Picture2->SetSize(6060, 4170);
    Picture2->setMouseTracking(true);
    Picture2->Cls();

    Picture3 = new platform::PictureBox(client);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->SetVisible(false);
    Picture3->SetAutoSize(true);
    Picture3->Move(3600, 3960);
    Picture3->SetSize(1215, 495);
    Picture3->raise();

    for (int k = 1; k <= 2; ++k) {
        StatusBar1[k] = new platform::StatusBar(client, k);
        StatusBar1[k]->setObjectName(QStringLiteral("StatusBar1_%1").arg(k));
    }
    StatusBar1[1]->AddPanel(QStringLiteral("Here's your puzzle!"), 6665);
    StatusBar1[2]->AddPanel(QStringLiteral("Congratulations!  Do another puzzle?"), 5430);
    StatusBar1[2]->AddPanel(QStringLiteral("Yes"), 600);
    StatusBar1[2]->AddPanel(QStringLiteral("No"), 600);
    StatusBar1[2]->setVisible(false);

    // The client area as designed, until the layout sizes the window.
    SetWidth(6690);
    SetHeight(6015);
}

void JigsawWindow::CreateMenus() {
    QMenuBar* bar = menuBar();
    auto item = [](QMenu* menu, const char* caption, int index = 0) {
        return new platform::MenuItem(menu->addAction(QString::fromUtf8(caption)), index);
    };
    auto plain = [](platform::MenuItem* m) {
        m->Action()->setCheckable(false);  // commands that never carry a mark
        return m;
    };

    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuLoadPicture = plain(item(mnuFile, "&Load Picture"));
    mnuFile->addSeparator();
    mnuSave = plain(item(mnuFile, "&Save"));
    mnuRestore = plain(item(mnuFile, "&Restore"));
    mnuFile->addSeparator();
    mnuPrint = plain(item(mnuFile, "&Print"));
    mnuFile->addSeparator();
    mnuExit = plain(item(mnuFile, "E&xit"));

    mnuScale = bar->addMenu(QStringLiteral("&Scale"));
    mnuWhichScale[1] = item(mnuScale, "&Normal", 1);
    mnuWhichScale[2] = item(mnuScale, "&Fit Screen", 2);
    mnuWhichScale[1]->SetChecked(true);

    mnuCondition = bar->addMenu(QStringLiteral("&Condition"));
    mnuScramblePicture = item(mnuCondition, "&Scrambled ");
    mnuUnscramblePicture = item(mnuCondition, "&Unscrambled ");

    mnuSize = bar->addMenu(QStringLiteral("&Pieces"));
    for (int n = 2; n <= 12; ++n) {
        const QString caption = QStringLiteral("%1 x %1  (%2 pieces)").arg(n).arg(n * n);
        mnuSetSOS[n] = new platform::MenuItem(mnuSize->addAction(caption), n);
    }

    mnuMode = bar->addMenu(QStringLiteral("&Mode"));
    mnuDragMode = item(mnuMode, "&Drag Mode");
    mnuSwapMode = item(mnuMode, "&Swap Mode");
    mnuDragMode->SetChecked(true);

    mnuStatusLine = bar->addMenu(QStringLiteral("S&tatus"));
    mnuReportProgress = item(mnuStatusLine, "&Show");
}

void JigsawWindow::ConnectCommands() {
    // Dealing and the Condition menu.
    for (int n = 2; n <= 12; ++n)
        connect(mnuSetSOS[n], &platform::MenuItem::Click, this, &JigsawWindow::mnuSetSOS_Click);
    connect(mnuScramblePicture, &platform::MenuItem::Click, this,
            &JigsawWindow::mnuScramblePicture_Click);
    connect(mnuUnscramblePicture, &platform::MenuItem::Click, this,
            &JigsawWindow::mnuUnscramblePicture_Click);

    // The File menu.
    connect(mnuExit, &platform::MenuItem::Click, this, &JigsawWindow::mnuExit_Click);

    // Picture loading.
    loadPicture_ = std::make_unique<files::LoadPictureCommand>(*this);
    connect(mnuLoadPicture, &platform::MenuItem::Click, this,
            [this] { loadPicture_->mnuLoadPicture_Click(); });

    // The saved game.
    auto* savedGame = new files::SavedGameCommands(*this);
    connect(mnuSave, &platform::MenuItem::Click, savedGame, &files::SavedGameCommands::mnuSave_Click);
    connect(mnuRestore, &platform::MenuItem::Click, savedGame,
            &files::SavedGameCommands::mnuRestore_Click);

    // Printing.
    print_ = std::make_unique<files::PrintCommand>(*this);
    connect(mnuPrint, &platform::MenuItem::Click, this, [this] { print_->mnuPrint_Click(); });

    // The Scale and Status menus.
    scaleAndStatusMenus_ = std::make_unique<ScaleAndStatusMenus>(*this);
    for (int k = 1; k <= 2; ++k)
        connect(mnuWhichScale[k], &platform::MenuItem::Click, this,
                [this](int index) { scaleAndStatusMenus_->mnuWhichScale_Click(index); });
    connect(mnuReportProgress, &platform::MenuItem::Click, this,
            [this] { scaleAndStatusMenus_->mnuReportProgress_Click(); });

    // Moving pieces and the Mode menu.
    moves_ = std::make_unique<moves::MouseHandlers>(*this);
    connect(Picture2, &platform::PictureBox::MouseDown, this,
            [this](int b, int s, float x, float y) { moves_->Picture2_MouseDown(b, s, x, y); });
    connect(Picture2, &platform::PictureBox::MouseMove, this,
            [this](int b, int s, float x, float y) { moves_->Picture2_MouseMove(b, s, x, y); });
    connect(Picture2, &platform::PictureBox::MouseUp, this,
            [this](int b, int s, float x, float y) { moves_->Picture2_MouseUp(b, s, x, y); });
    connect(Picture3, &platform::PictureBox::MouseDown, this, [this] { moves_->Picture3_MouseDown(); });
    connect(mnuDragMode, &platform::MenuItem::Click, this, [this] { moves_->mnuDragMode_Click(); });
    connect(mnuSwapMode, &platform::MenuItem::Click, this, [this] { moves_->mnuSwapMode_Click(); });

    // The question bar.
    for (int k = 1; k <= 2; ++k)
        connect(StatusBar1[k], &platform::StatusBar::PanelClick, this,
                &JigsawWindow::StatusBar1_PanelClick);
    // A frame the window manager adds later widens what the menu bar needs.
    connect(this, &platform::Form::FrameChanged, this, &JigsawWindow::LayoutWindow);
}

void JigsawWindow::Form_Load() {
    S.SOS = 3;
    S.PieceCount = static_cast<Integer>(std::lround(std::pow(3.0, 2.0)));
    SelectPieceCount(3);
    S.NormalScale = true;
    S.ScaleFactor = 1;
    LayoutWindow();
    S.PictureName = "Squirrel";
    S.PicturePath = (platform::App::Path() + QStringLiteral("/Squirrel.jpg")).toStdString();
    Scramble();
}

// ---- Board operations ----------------------------------------------------

void JigsawWindow::PaintPiece(Integer piece, Integer cell) { painter_->PaintPiece(piece, cell); }

void JigsawWindow::RedrawBoard() {
    EndDragForRebuild();
    painter_->RedrawBoard();
}

void JigsawWindow::ShowSolvedPicture() {
    EndDragForRebuild();
    mnuUnscramblePicture->SetChecked(true);
    mnuScramblePicture->SetChecked(false);
    painter_->ShowSolvedPicture();
}

void JigsawWindow::CountOutOfPlace() { painter_->CountOutOfPlace(); }

void JigsawWindow::EndDragForRebuild() {
    if (moves_) moves_->EndDrag();
}

// ---- Dealing -------------------------------------------------------------

void JigsawWindow::Scramble() {
    EndDragForRebuild();
    mnuScramblePicture->SetChecked(true);
    mnuUnscramblePicture->SetChecked(false);
    S.PieceCount = static_cast<Integer>(S.SOS * S.SOS);
    S.Board.assign(static_cast<std::size_t>(S.PieceCount) + 1, 0);
    SetBackColor(ButtonFace());
    Picture2->Cls();
    board::DealBoard(S.SOS, Rng, [this](Integer piece, Integer cell) { PaintPiece(piece, cell); });
    UpdateCaption();
    ReportProgress();
}

void JigsawWindow::SelectPieceCount(Integer index) {
    S.SOS = index;
    S.PieceCount = static_cast<Integer>(S.SOS * S.SOS);
    for (int i = 2; i <= 12; ++i) mnuSetSOS[i]->SetChecked(i == S.SOS);
    const Single sos = S.SOS;
    Picture3->SetSize(Picture2->ScaleWidth() / sos, Picture2->ScaleHeight() / sos);
    Scramble();
}

// ---- Completion ----------------------------------------------------------

void JigsawWindow::CheckSolved() {
    ReportProgress();
    if (S.OutOfPlace > 0) return;
    ShowSolvedPicture();
    SetBackColor(Qt::black);
    ShowStatus(2, QString::fromStdString(board::FirstQuestion));
    platform::Beep::Sound();
}

void JigsawWindow::StatusBar1_PanelClick(int index, int panel) {
    const board::Answer answer =
        board::AnswerPanelClick(index, StatusBar1[2]->Panels(1).Text.toStdString(),
                                StatusBar1[index]->Panels(panel).Text.toStdString());
    switch (answer) {
        case board::Answer::Nothing: break;
        case board::Answer::AskSamePicture:
            ShowStatus(2, QString::fromStdString(board::SecondQuestion));
            platform::Beep::Sound();
            SetBackColor(QColor(0, 0, 255));
            break;
        case board::Answer::EndProgram: mnuExit_Click(); break;
        case board::Answer::ScrambleAgain: Scramble(); break;
        case board::Answer::ChooseAnother:
            ShowStatus(1, QString::fromStdString(board::ChooseAnotherPicture));
            mnuLoadPicture->Action()->trigger();
            break;
    }
}

// ---- Window operations ---------------------------------------------------

void JigsawWindow::LayoutWindow() {
    if (Minimized()) return;
    LayoutInput in;
    in.pictureWidth = Picture1->Width();
    in.pictureHeight = Picture1->Height();
    in.normalScale = S.NormalScale;
    in.screenWidth = platform::Screen::Width();
    in.screenHeight = platform::Screen::Height();
    in.boxBorder = platform::PictureBox::BorderTwips;
    in.sos = S.SOS;
    in.menuBarWidth = MenuBarWidth();
    const LayoutResult out = ComputeLayout(in);

    S.ScaleFactor = out.scaleFactor;
    Picture2->SetSize(out.boardWidth, out.boardHeight);
    Picture3->SetSize(out.pieceWidth, out.pieceHeight);
    SetWidth(out.windowWidth);
    SetHeight(out.windowHeight);
    Picture2->SetLeft(out.boardLeft);
    ArrangeStatusBars();
}

void JigsawWindow::UpdateCaption() {
    SetCaption(QString::fromStdString(CaptionText(ContactLine().toStdString(), S.PictureName, S.SOS,
                                                  mnuDragMode->Checked())));
}

void JigsawWindow::ShowStatus(int k, const QString& text) {
    StatusBar1[3 - k]->setVisible(false);
    StatusBar1[k]->SetPanelText(1, text);
    StatusBar1[k]->setVisible(true);
    ArrangeStatusBars();
}

void JigsawWindow::ArrangeStatusBars() {
    // Both bars hang from the top edge; a hidden one takes no room.
    const int height = static_cast<int>(std::lround(StatusBarHeight / 15));
    int top = 0;
    for (int k = 1; k <= 2; ++k) {
        if (StatusBar1[k]->isHidden()) continue;
        StatusBar1[k]->setGeometry(0, top, width(), height);
        top += height;
    }
}

void JigsawWindow::ReportProgress() {
    CountOutOfPlace();
    ShowStatus(1, QString::fromStdString(ProgressText(mnuReportProgress->Checked(), S.OutOfPlace)));
}

Single JigsawWindow::Max(Single a, Single b) { return window::Max(a, b); }
Single JigsawWindow::Min(Single a, Single b) { return window::Min(a, b); }

// ---- Menu commands -------------------------------------------------------

void JigsawWindow::mnuSetSOS_Click(int index) { SelectPieceCount(static_cast<Integer>(index)); }

void JigsawWindow::mnuScramblePicture_Click() { Scramble(); }

void JigsawWindow::mnuUnscramblePicture_Click() {
    mnuUnscramblePicture->SetChecked(true);
    mnuScramblePicture->SetChecked(false);
    ShowSolvedPicture();
    ShowStatus(1, QString::fromStdString(DonationPrefix) + ContactLine());
}

void JigsawWindow::mnuExit_Click() {
    hide();
    platform::App::End();
}

}  // namespace window
