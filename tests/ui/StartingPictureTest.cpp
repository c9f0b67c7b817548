#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "files/BuiltInPicture.h"
#include "fixtures/PictureFixtures.h"
#include "game/Texts.h"
#include "support/Driver.h"
#include "support/TestDesktop.h"
#include "window/Settings.h"
#include "window/Startup.h"

// `jigsaw FILE`: the game starts with the picture given to it, through the
// start-up path the program itself takes (Start, and the words for the player
// told over the window).
using driver::WriteFile;

namespace {

// Starts the window as the program does, answering any message box that comes
// up; gives the words start-up gave, the message's text and caption (empty when
// none came) and whether the window was already on the screen under it.
struct Shown {
    QString trouble, message, caption;
    bool windowUnderIt = false;
};
Shown StartAsTheProgramDoes(window::JigsawWindow& w, const std::optional<QString>& picture) {
    auto seen = std::make_shared<Shown>();
    bool started = false;
    window::Start(w, picture, [seen, &w, &started](const QString& trouble) {
        seen->trouble = trouble;
        if (!trouble.isEmpty()) {
            driver::WhenModalAppears([seen, &w](QWidget* modal) {
                seen->message = driver::MessageText(modal);
                seen->caption = modal->windowTitle();
                seen->windowUnderIt = w.isVisible() && modal->parentWidget() == &w;
                driver::PressOk(modal);
            });
            window::TellTrouble(w, trouble);
        }
        started = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return started; }, 60000)) << "the game never started";
    QApplication::processEvents();
    return *seen;
}

// The folder and file the open dialog comes up on, when Load Picture is chosen next.
std::pair<QString, QStringList> WhereTheDialogOpens(window::JigsawWindow& w) {
    auto seen = std::make_shared<std::pair<QString, QStringList>>();
    driver::WhenModalAppears([seen](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog) *seen = {dialog->directory().absolutePath(), dialog->selectedFiles()};
        else ADD_FAILURE() << "not the file dialog";
        static_cast<QDialog*>(modal)->reject();
    });
    driver::Choose(w.Menu().loadPicture);
    return *seen;
}

QPoint ScreenCentre() { return QGuiApplication::primaryScreen()->availableGeometry().center(); }

}  // namespace

TEST(StartingPicture, EveryKindOfPictureStartsTheGameCutThreeByThree) {
    QTemporaryDir dir;
    for (const fixtures::Named& kind : fixtures::EveryKind()) {
        SCOPED_TRACE(kind.name.toStdString());
        const QString path = WriteFile(dir, kind.name, kind.bytes);
        auto w = driver::OpenUnshown();

        const Shown shown = StartAsTheProgramDoes(*w, path);
        EXPECT_EQ(shown.trouble, QString());
        EXPECT_EQ(shown.message, QString());

        EXPECT_EQ(w->Game().PictureName(), QFileInfo(kind.name).completeBaseName().toStdString());
        EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
        EXPECT_EQ(w->Caption(), window::ContactLine() + " - " +
                                    QFileInfo(kind.name).completeBaseName() + " - 3 x 3 - Drag Mode");
        EXPECT_NE(w->Picture().Image().size(), files::BuiltInPicture().size());
        EXPECT_EQ(w->Game().PiecesPerSide(), 3);
        EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 9));
        EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
        // Laid out for it at Normal scale, the window in the middle of the screen.
        EXPECT_TRUE(w->Menu().normalScale->Checked());
        EXPECT_EQ(w->Board()->Height(), w->Picture().Height() + 60);
        EXPECT_LE((w->frameGeometry().center() - ScreenCentre()).manhattanLength(), 2);
    }
}

TEST(StartingPicture, TheOpenDialogStartsOnTheFileAndARelativeNameIsKeptWhole) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("holiday")));
    const QString path = WriteFile(dir, QStringLiteral("holiday/beach.png"), fixtures::WrittenByQt("png", 90, 60));
    // Started from the picture's own folder's parent, with a name relative to it.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    auto w = driver::OpenUnshown();
    const Shown shown = StartAsTheProgramDoes(*w, QStringLiteral("holiday/beach.png"));
    ASSERT_TRUE(QDir::setCurrent(before));
    EXPECT_EQ(shown.trouble, QString());

    // The path is kept whole, so a Save names the file wherever the game runs.
    EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
    EXPECT_EQ(w->Game().PictureName(), "beach");
    const auto [folder, selected] = WhereTheDialogOpens(*w);
    EXPECT_EQ(folder, QFileInfo(path).absolutePath());
    EXPECT_EQ(selected, QStringList{path});
}

TEST(StartingPicture, APictureTooBigForTheScreenStartsAtFitScreen) {
    QTemporaryDir dir;
    const QSize free = QGuiApplication::primaryScreen()->availableSize();
    const QString path =
        WriteFile(dir, QStringLiteral("mountain.png"), fixtures::WrittenByQt("png", free.width() * 2, free.height()));
    auto w = driver::OpenUnshown();
    EXPECT_EQ(StartAsTheProgramDoes(*w, path).trouble, QString());

    EXPECT_EQ(w->Game().PictureName(), "mountain");
    EXPECT_FALSE(w->Layout().NormalScale());
    EXPECT_TRUE(w->Menu().fitScreen->Checked());
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_LE(w->frameGeometry().width(), QGuiApplication::primaryScreen()->size().width());
    EXPECT_EQ(w->Game().PiecesPerSide(), 3);
}

TEST(StartingPicture, AFileThatCannotBeOpenedStartsTheSquirrelAndSaysSo) {
    QTemporaryDir dir;
    const QByteArray jpeg = fixtures::WrittenByQt("jpg", 64, 64);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Photos.jpg")));
    const std::vector<std::pair<const char*, QString>> files = {
        {"no such file", dir.filePath(QStringLiteral("missing.jpg"))},
        {"not a picture", WriteFile(dir, QStringLiteral("letter.jpg"), "Dear Grandma, thank you for the puzzle.")},
        {"cut short", WriteFile(dir, QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2))},
        {"empty", WriteFile(dir, QStringLiteral("empty.png"), QByteArray())},
        {"a folder", dir.filePath(QStringLiteral("Photos.jpg"))},
    };
    for (const auto& [what, path] : files) {
        SCOPED_TRACE(what);
        auto w = driver::OpenUnshown();
        const Shown shown = StartAsTheProgramDoes(*w, path);
        const QString expected =
            QStringLiteral("Sorry, the picture \"%1\" could not be opened.").arg(QFileInfo(path).fileName());
        EXPECT_EQ(shown.trouble, expected);

        EXPECT_EQ(shown.message, expected);
        EXPECT_EQ(shown.caption, QString::fromStdString(game::ProgramTitle));
        EXPECT_TRUE(shown.windowUnderIt) << "the game is up behind the message";

        // The game as it always starts.
        EXPECT_EQ(w->Caption(), window::ContactLine() + " - Squirrel - 3 x 3 - Drag Mode");
        EXPECT_EQ(w->Game().PicturePath(),
                  files::BuiltInPicturePath(driver::Desktop().ProgramFolder()).toStdString());
        EXPECT_TRUE(w->Picture().Image() == files::BuiltInPicture());
        EXPECT_TRUE(w->Menu().normalScale->Checked());
        EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 9));
        EXPECT_LE((w->frameGeometry().center() - ScreenCentre()).manhattanLength(), 2);
    }
}
