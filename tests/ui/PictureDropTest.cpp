// Pictures dropped on the window from other programs: real drag-and-drop events
// with Qt's own mime data, delivered to the window as the window system does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QUrl>

#include "files/PictureFile.h"
#include "game/Texts.h"
#include "fixtures/PictureFixtures.h"
#include "support/GameSnapshot.h"
#include "support/KnownBoard.h"
#include "window/Settings.h"

using driver::DropOnWindow;
using driver::FilesData;
using driver::GameSnapshot;
using driver::OpenGame;

using driver::WriteFile;

namespace {

// The source picture Load Picture makes of a file: decoded, over white.
QImage AsLoaded(const QString& path) {
    const std::optional<QImage> picture = files::ReadPictureFile(path);
    return picture ? files::OverWhite(*picture) : QImage();
}

// The file the Load Picture dialog shows as chosen when it opens next.
QString FileTheDialogOpensOn(window::JigsawWindow& w) {
    QString preselected;
    driver::WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog) preselected = dialog->selectedFiles().value(0);
        modal->close();
    });
    driver::Choose(w.Menu().loadPicture);
    return preselected;
}

}  // namespace

TEST(PictureDrop, AFileOfEveryKindBecomesTheNextPuzzle) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->Menu().piecesPerSide[4]);
    for (const fixtures::Named& kind : fixtures::EveryKind()) {
        SCOPED_TRACE(kind.name.toStdString());
        const QString path = WriteFile(dir, kind.name, kind.bytes);
        const driver::DropAnswer answer = DropOnWindow(*w, *FilesData({path}));
        EXPECT_TRUE(answer.cursor);
        EXPECT_TRUE(answer.dropped);
        EXPECT_EQ(answer.action, Qt::CopyAction) << "never moved: the file stays where it is";
        EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
        const QString name = QFileInfo(path).completeBaseName();
        EXPECT_EQ(w->Game().PictureName(), name.toStdString());
        EXPECT_EQ(w->Caption(), window::ContactLine() + " - " + name + " - 4 x 4 - Drag Mode");
        EXPECT_EQ(w->Picture().Image(), AsLoaded(path));
        EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 16));
        EXPECT_TRUE(QFile::exists(path));
    }
    // The dialog opens on the last file dropped, as on one chosen in it.
    EXPECT_EQ(FileTheDialogOpensOn(*w), dir.filePath(fixtures::EveryKind().back().name));
}

// The same file dropped on one window and chosen in Load Picture's dialog on
// another leaves both in the same state, but for the deal.
TEST(PictureDrop, DoesWhatLoadPictureDoesWithTheFile) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "my.holiday.png", fixtures::WrittenByQt("png", 500, 120));
    auto dropped = OpenGame();
    auto loaded = OpenGame();
    for (auto* w : {dropped.get(), loaded.get()}) {
        driver::Choose(w->Menu().swapMode);
        driver::Choose(w->Menu().fitScreen);
        driver::SetBoard(*w, {0, 1, 2, 3, 4, 5, 6, 7, 8});  // finished: black, a question up
    }
    DropOnWindow(*dropped, *FilesData({path}));
    driver::PickInDialog(path);
    driver::Choose(loaded->Menu().loadPicture);

    GameSnapshot a(*dropped), b(*loaded);
    EXPECT_EQ(a.name, "my.holiday");
    EXPECT_FALSE(a.questionUp);
    EXPECT_EQ(a.colour, platform::FixedSizeWindow::ButtonFace());
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.questionUp, b.questionUp);
    EXPECT_EQ(a.picture, b.picture);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.windowWidth, b.windowWidth);
    EXPECT_EQ(dropped->Board()->Width(), loaded->Board()->Width());
    EXPECT_EQ(dropped->Board()->Height(), loaded->Board()->Height());
    EXPECT_EQ(dropped->Game().OutOfPlace(), driver::CountOutOfPlace(*dropped));
    EXPECT_GT(dropped->Game().OutOfPlace(), 0);
}

// Only a picture file on this computer, or picture data, shows the drop
// cursor; nothing else changes anything, and nothing is fetched from the web.
TEST(PictureDrop, WhatIsNoPictureFileIsRefused) {
    QTemporaryDir dir;
    const QString letter = WriteFile(dir, "letter.jpg", "Dear Grandma, thank you for the puzzle.");
    const QString notes = WriteFile(dir, "notes.txt", "A list of things to pack.");
    QDir(dir.path()).mkdir("Holiday pictures");
    WriteFile(dir, "Holiday pictures/beach.png", fixtures::WrittenByQt("png"));
    const QString folder = dir.filePath("Holiday pictures");
    const QString png = dir.filePath("Holiday pictures/beach.png");

    auto urls = [](std::initializer_list<const char*> list) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> all;
        for (const char* url : list) all << QUrl(QString::fromUtf8(url));
        data->setUrls(all);
        return data;
    };
    auto text = std::make_unique<QMimeData>();
    text->setText(png);  // a path as text is no file
    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> data;
    };
    std::vector<Case> cases;
    cases.push_back({"a file that is no picture", FilesData({letter})});
    cases.push_back({"a folder of pictures", FilesData({folder})});
    cases.push_back({"a file and a folder, neither a picture", FilesData({notes, folder})});
    cases.push_back({"a missing file", FilesData({dir.filePath("gone.png")})});
    cases.push_back({"a picture on the web", urls({"http://example.invalid/beach.png"})});
    cases.push_back({"a picture on another computer",
                     urls({qPrintable("file://elsewhere.invalid" + png)})});
    cases.push_back({"a path as text", std::move(text)});
    cases.push_back({"nothing", std::make_unique<QMimeData>()});

    auto w = OpenGame();
    const GameSnapshot before(*w);
    for (const Case& c : cases) {
        const driver::DropAnswer answer = DropOnWindow(*w, *c.data);
        EXPECT_FALSE(answer.cursor) << c.what;
        EXPECT_FALSE(answer.dropped) << c.what;
        EXPECT_TRUE(GameSnapshot(*w) == before) << c.what;
    }
    // The same picture named on this computer is taken, by its usual host name too.
    EXPECT_TRUE(DropOnWindow(*w, *urls({qPrintable("file://localhost" + png)})).dropped);
    EXPECT_EQ(w->Game().PicturePath(), png.toStdString());
}

// A file whose first bytes are a picture's but which is damaged shows the drop
// cursor; the drop then changes nothing and says so, as Load Picture does.
namespace {
QString NotOpened(const QString& path) {
    return QString::fromStdString(game::PictureNotOpenedText(QFileInfo(path).fileName().toStdString()));
}
}  // namespace

TEST(PictureDrop, ADamagedPictureChangesNothing) {
    QTemporaryDir dir;
    const QByteArray jpeg = fixtures::WrittenByQt("jpg", 64, 64);
    const std::vector<std::pair<const char*, QString>> files = {
        {"cut short", WriteFile(dir, "cut.jpg", jpeg.left(jpeg.size() / 3))},
        {"far too large", WriteFile(dir, "bomb.bmp", fixtures::BitmapHeaderOnly(20000, 20000))},
        {"a huge drawing", WriteFile(dir, "huge.wmf", fixtures::HugePlaceableWmf())},
    };
    auto w = OpenGame();
    const GameSnapshot before(*w);
    for (const auto& [what, path] : files) {
        driver::MessagesAnswered messages;
        EXPECT_TRUE(DropOnWindow(*w, *FilesData({path})).cursor) << what;
        EXPECT_TRUE(GameSnapshot(*w) == before) << what;
        EXPECT_EQ(messages.texts, QStringList{NotOpened(path)}) << what;
    }
    // Of several, the first that looked like a picture is named.
    const QString notes = WriteFile(dir, "notes.txt", "A list of things to pack.");
    driver::MessagesAnswered messages;
    EXPECT_TRUE(DropOnWindow(*w, *FilesData({notes, files[1].second, files[0].second})).dropped);
    EXPECT_TRUE(GameSnapshot(*w) == before);
    EXPECT_EQ(messages.texts, QStringList{NotOpened(files[1].second)});
    EXPECT_FALSE(FileTheDialogOpensOn(*w).startsWith(dir.path())) << "a file not taken is not remembered";
}

TEST(PictureDrop, OfSeveralFilesTheFirstPictureCounts) {
    QTemporaryDir dir;
    const QString notes = WriteFile(dir, "notes.txt", "A list of things to pack.");
    const QByteArray jpeg = fixtures::WrittenByQt("jpg", 64, 64);
    const QString damaged = WriteFile(dir, "damaged.jpg", jpeg.left(jpeg.size() / 3));
    QDir(dir.path()).mkdir("folder");
    const QString first = WriteFile(dir, "first.gif", fixtures::TwoFrameGif());
    const QString second = WriteFile(dir, "second.png", fixtures::WrittenByQt("png"));

    auto w = OpenGame();
    EXPECT_TRUE(DropOnWindow(*w, *FilesData({notes, dir.filePath("folder"), damaged, first, second})).dropped);
    EXPECT_EQ(w->Game().PicturePath(), first.toStdString());
    EXPECT_EQ(w->Game().PictureName(), "first");
    EXPECT_EQ(FileTheDialogOpensOn(*w), first);
}

// A drag that offers only to move its file is refused: the file manager would
// delete the file once it is dropped.
TEST(PictureDrop, NeverMovesTheFile) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "beach.png", fixtures::WrittenByQt("png"));
    auto w = OpenGame();
    const GameSnapshot before(*w);
    const driver::DropAnswer moveOnly = DropOnWindow(*w, *FilesData({path}), Qt::MoveAction);
    EXPECT_FALSE(moveOnly.cursor);
    EXPECT_TRUE(GameSnapshot(*w) == before);
    const driver::DropAnswer copyOrMove =
        DropOnWindow(*w, *FilesData({path}), Qt::CopyAction | Qt::MoveAction);
    EXPECT_EQ(copyOrMove.action, Qt::CopyAction);
    EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
}

// Accepted on a finished board (as Load Picture is, from the question bar);
// refused while the player carries a piece with the mouse, which would vanish
// mid-move, and while a dialog or a message is up.
TEST(PictureDrop, OnAFinishedBoardDuringADragAndWhileADialogIsUp) {
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "beach.png", fixtures::WrittenByQt("png", 90, 60));
    auto w = OpenGame();

    driver::SetBoard(*w, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_TRUE(w->QuestionBar()->Visible());
    EXPECT_TRUE(DropOnWindow(*w, *FilesData({path})).dropped);
    EXPECT_EQ(w->Game().PictureName(), "beach");
    EXPECT_FALSE(w->QuestionBar()->Visible());
    EXPECT_EQ(w->BackColor(), platform::FixedSizeWindow::ButtonFace());
    EXPECT_GT(w->Game().OutOfPlace(), 0);

    driver::SetBoard(*w, {1, 0, 2, 3, 4, 5, 6, 7, 8});
    const QString other = WriteFile(dir, "other.png", fixtures::WrittenByQt("png", 60, 90));
    driver::Press(*w, w->Board(), driver::CellCentre(*w, 0));
    driver::MoveTo(*w, w->Board(), driver::CellCentre(*w, 1));
    ASSERT_TRUE(w->Game().CarryingPiece());
    const GameSnapshot carrying(*w);
    const driver::DropAnswer duringDrag = DropOnWindow(*w, *FilesData({other}));
    EXPECT_FALSE(duringDrag.cursor);
    EXPECT_TRUE(GameSnapshot(*w) == carrying);
    EXPECT_TRUE(w->FloatingPiece()->Visible());
    driver::Release(*w, w->Board(), driver::CellCentre(*w, 1));  // the move goes on to its end
    EXPECT_EQ(driver::Pieces(*w), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    driver::Choose(w->Menu().scrambled);
    const GameSnapshot beforeDialog(*w);
    driver::DropAnswer whileDialog;
    driver::WhenModalAppears([&](QWidget* modal) {
        whileDialog = DropOnWindow(*w, *FilesData({other}));
        modal->close();
    });
    driver::Choose(w->Menu().loadPicture);
    EXPECT_FALSE(whileDialog.cursor);
    EXPECT_TRUE(GameSnapshot(*w) == beforeDialog);
}

// Picture data with no file, as a browser drags a picture: it is kept as a
// pasted picture is, and never fetched from the address that comes with it.
TEST(PictureDrop, PictureDataWithNoFileIsTakenAsAPaste) {
    QTemporaryDir data;
    driver::DataFolderForTest folder(data.filePath("Jigsaw"));
    auto w = OpenGame();
    auto drag = std::make_unique<QMimeData>();
    drag->setUrls({QUrl("https://example.invalid/photos/squirrel.png")});
    const QByteArray png = fixtures::WrittenByQt("png", 40, 30);
    drag->setData("image/png", png);
    const driver::DropAnswer answer = DropOnWindow(*w, *drag);
    EXPECT_TRUE(answer.dropped);
    const QString path = QString::fromStdString(w->Game().PicturePath());
    EXPECT_EQ(QFileInfo(path).absolutePath(), data.filePath("Jigsaw"));
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Pasted picture "));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), png);
}
