// File > Paste Picture and Ctrl+V, with real clipboard data on the real window.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "files/PastedPicture.h"
#include "files/PictureFile.h"
#include "files/PictureOffer.h"
#include "fixtures/PictureFixtures.h"
#include "support/GameSnapshot.h"
#include "support/KnownBoard.h"
#include "window/Settings.h"

using driver::GameSnapshot;
using driver::OpenGame;
using driver::PutOnClipboard;

namespace {

const QRegularExpression PastedName(
    QStringLiteral("^Pasted picture \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d( \\(\\d+\\))?\\.png$"));

// A picture with something in every part, so that a pasted one can be told apart.
QImage Drawing(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 3, Qt::yellow);
    p.fillRect(width / 2, height / 2, width / 3, height / 2, Qt::darkBlue);
    return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

std::unique_ptr<QMimeData> ImageData(const QImage& image) {
    auto data = std::make_unique<QMimeData>();
    data->setImageData(image);
    return data;
}

std::unique_ptr<QMimeData> Encoding(const char* type, const QByteArray& bytes) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(type), bytes);
    return data;
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool PasteEnabled(const window::JigsawWindow& w) { return w.Menu().pastePicture->Action()->isEnabled(); }

// A clean data folder of the player's for each test, made by the first paste.
struct PasteTest : ::testing::Test {
    QTemporaryDir home;
    QString folder = home.filePath(QStringLiteral("Jigsaw"));
    driver::DataFolderForTest useIt{folder};
    ~PasteTest() override { driver::EmptyClipboard(); }
};

}  // namespace

TEST_F(PasteTest, TheItemFollowsLoadPictureWithCtrlVAndIsGreyedWithNoPicture) {
    auto w = OpenGame();
    const QAction* item = w->Menu().pastePicture->Action();
    const QList<QAction*> file = w->Menu().fileMenu->actions();
    ASSERT_GE(file.size(), 2);
    EXPECT_EQ(file[0], w->Menu().loadPicture->Action());
    EXPECT_EQ(file[1], item);
    EXPECT_EQ(item->text(), "P&aste Picture");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_FALSE(item->isCheckable());

    // The File menu's access keys stay one to an item.
    QStringList keys;
    for (const QAction* a : file)
        if (!a->isSeparator()) keys << a->text().section('&', 1).left(1).toLower();
    keys.removeDuplicates();
    EXPECT_EQ(keys.size(), 6) << keys.join(",").toStdString();

    QTemporaryDir dir;
    const QString picture = dir.filePath("beach.png");
    ASSERT_TRUE(Drawing(40, 30, Qt::red).save(picture));
    const QString letter = dir.filePath("letter.txt");
    QFile(letter).open(QIODevice::WriteOnly);
    auto text = std::make_unique<QMimeData>();
    text->setText("some words");
    auto web = std::make_unique<QMimeData>();
    web->setUrls({QUrl("https://example.invalid/beach.png")});

    driver::EmptyClipboard();
    EXPECT_FALSE(PasteEnabled(*w)) << "an empty clipboard";
    PutOnClipboard(driver::FilesData({picture}));
    EXPECT_TRUE(PasteEnabled(*w)) << "a copied picture file";
    PutOnClipboard(std::move(text));
    EXPECT_FALSE(PasteEnabled(*w)) << "copied words";
    PutOnClipboard(ImageData(Drawing(8, 8, Qt::green)));
    EXPECT_TRUE(PasteEnabled(*w)) << "copied picture data";
    PutOnClipboard(driver::FilesData({letter, dir.path()}));
    EXPECT_FALSE(PasteEnabled(*w)) << "a copied file that is no picture, and a folder";
    PutOnClipboard(Encoding("image/jpeg", Encoded(Drawing(8, 8, Qt::blue), "jpg")));
    EXPECT_TRUE(PasteEnabled(*w)) << "copied JPEG data";
    PutOnClipboard(std::move(web));
    EXPECT_FALSE(PasteEnabled(*w)) << "a copied address on the web";

    // A window opened while the clipboard holds a picture starts with the item on.
    PutOnClipboard(driver::FilesData({picture}));
    auto second = OpenGame();
    EXPECT_TRUE(PasteEnabled(*second));
}

TEST_F(PasteTest, AnEmptyClipboardChangesNothing) {
    driver::EmptyClipboard();
    auto w = OpenGame();
    const GameSnapshot before(*w);
    driver::PressCtrlV(*w);
    driver::Choose(w->Menu().pastePicture);
    EXPECT_TRUE(GameSnapshot(*w) == before);
    EXPECT_FALSE(QFileInfo::exists(folder)) << "nothing written, no folder made";
}

// Picture data is kept once as a PNG file of its own in the player's data
// folder (made when missing), and that file is loaded like any other.
TEST_F(PasteTest, PictureDataIsKeptAsAFileAndLoaded) {
    auto w = OpenGame();
    driver::Choose(w->Menu().piecesPerSide[5]);
    const QImage copied = Drawing(120, 80, Qt::red);
    PutOnClipboard(ImageData(copied));
    driver::PressCtrlV(*w);

    const QString path = QString::fromStdString(w->Game().PicturePath());
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder);
    const QString file = QFileInfo(path).fileName();
    EXPECT_TRUE(PastedName.match(file).hasMatch()) << file.toStdString();
    EXPECT_EQ(FilesIn(folder), QStringList{file}) << "one file, nothing left over";
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), copied);
    const QString name = file.chopped(4);
    EXPECT_EQ(w->Game().PictureName(), name.toStdString());
    EXPECT_EQ(w->Caption(), window::ContactLine() + " - " + name + " - 5 x 5 - Drag Mode");
    EXPECT_EQ(w->Picture().Image(), copied);
    EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 25));

    // The same picture pasted again is dealt anew from the same file.
    const std::vector<int> deal = w->Game().Pieces().PieceInCell();
    driver::Choose(w->Menu().pastePicture);
    EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
    EXPECT_NE(w->Game().Pieces().PieceInCell(), deal);
    EXPECT_EQ(FilesIn(folder), QStringList{file});

    // Another picture is another file; the first stays as it was.
    const QByteArray first = Contents(path);
    PutOnClipboard(ImageData(Drawing(120, 80, Qt::blue)));
    driver::PressCtrlV(*w);
    const QString other = QString::fromStdString(w->Game().PicturePath());
    EXPECT_NE(other, path);
    EXPECT_TRUE(PastedName.match(QFileInfo(other).fileName()).hasMatch());
    EXPECT_EQ(FilesIn(folder).size(), 2);
    EXPECT_EQ(Contents(path), first);

    // The first picture again, once its file has been changed, is a new file too.
    QFile changed(path);
    ASSERT_TRUE(changed.open(QIODevice::Append));
    changed.write("changed");
    changed.close();
    PutOnClipboard(ImageData(copied));
    driver::PressCtrlV(*w);
    EXPECT_NE(w->Game().PicturePath(), path.toStdString());
    EXPECT_NE(w->Game().PicturePath(), other.toStdString());
    EXPECT_EQ(FilesIn(folder).size(), 3);
}

// Picture data of every kind a source may offer: PNG is kept byte for byte;
// other kinds are written as PNG. Transparent parts show white, as in a file.
TEST_F(PasteTest, EveryKindOfPictureDataBecomesAPngFile) {
    QImage withHole = Drawing(30, 20, Qt::red).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y) withHole.setPixelColor(29, y, Qt::transparent);
    const QByteArray png = Encoded(Drawing(30, 20, Qt::green), "png");
    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> data;
    };
    std::vector<Case> cases;
    cases.push_back({"PNG", Encoding("image/png", png)});
    auto both = Encoding("image/bmp", Encoded(Drawing(30, 20, Qt::blue), "bmp"));
    both->setData("image/png", png);
    cases.push_back({"PNG among other kinds", std::move(both)});
    cases.push_back({"BMP", Encoding("image/bmp", Encoded(Drawing(30, 20, Qt::blue), "bmp"))});
    cases.push_back({"JPEG", Encoding("image/jpeg", fixtures::WrittenByQt("jpg", 30, 20))});
    cases.push_back({"a drawing (EMF)", Encoding("image/emf", fixtures::Emf())});
    cases.push_back({"a picture of this program's", ImageData(withHole)});

    auto w = OpenGame();
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool isPng = c.data->hasFormat("image/png");
        PutOnClipboard(std::move(c.data));
        driver::PressCtrlV(*w);
        const QString path = QString::fromStdString(w->Game().PicturePath());
        ASSERT_EQ(QFileInfo(path).absolutePath(), folder);
        const QByteArray kept = Contents(path);
        EXPECT_TRUE(kept.startsWith("\x89PNG\r\n\x1a\n"));
        if (isPng) {
            EXPECT_EQ(kept, png);
        }
        // The picture in play is the file's, read as any picture file is.
        EXPECT_EQ(w->Picture().Image(), files::OverWhite(*files::ReadPictureFile(path)));
        if (std::string(c.what) == "a picture of this program's") {
            EXPECT_EQ(w->Picture().Image().pixelColor(29, 5), QColor(Qt::white));
        }
    }
    // The PNG among other kinds is the picture pasted just before: its file is taken again.
    EXPECT_EQ(FilesIn(folder).size(), cases.size() - 1);
}

// Picture data that is damaged, or larger than a picture file may be, is turned
// down before anything is written.
TEST_F(PasteTest, DamagedOrTooLargePictureDataChangesNothing) {
    const QByteArray png = Encoded(Drawing(64, 64, Qt::red), "png");
    struct Case {
        const char* what;
        std::unique_ptr<QMimeData> data;
    };
    std::vector<Case> cases;
    cases.push_back({"PNG cut short", Encoding("image/png", png.left(png.size() / 2))});
    cases.push_back({"words called a picture", Encoding("image/png", "not a picture at all")});
    cases.push_back({"a bitmap claiming 20000 x 20000",
                     Encoding("image/bmp", fixtures::BitmapHeaderOnly(20000, 20000))});
    cases.push_back({"a drawing claiming a huge size", Encoding("image/wmf", fixtures::HugePlaceableWmf())});
    cases.push_back({"a picture wider than any file may be", ImageData(QImage(30001, 2, QImage::Format_RGB32))});

    auto w = OpenGame();
    const GameSnapshot before(*w);
    for (Case& c : cases) {
        PutOnClipboard(std::move(c.data));
        EXPECT_TRUE(PasteEnabled(*w)) << c.what << ": it looks like picture data until it is read";
        driver::MessagesAnswered messages;
        driver::PressCtrlV(*w);
        EXPECT_TRUE(GameSnapshot(*w) == before) << c.what;
        EXPECT_TRUE(FilesIn(folder).isEmpty()) << c.what;
        // Named as the file it would have been kept in.
        ASSERT_EQ(messages.texts.size(), 1) << c.what;
        EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("Sorry, the picture \"Pasted picture ")) &&
                    messages.texts[0].endsWith(QStringLiteral(".png\" could not be opened.")))
            << messages.texts[0].toStdString();
    }
}

TEST_F(PasteTest, ACopiedFileIsTakenAsADroppedOne) {
    QTemporaryDir dir;
    const QString notes = dir.filePath("notes.txt");
    QFile(notes).open(QIODevice::WriteOnly);
    const QString picture = dir.filePath("Tree.bmp");
    ASSERT_TRUE(Drawing(60, 40, Qt::darkGreen).save(picture));
    auto w = OpenGame();
    PutOnClipboard(driver::FilesData({notes, picture}));
    driver::PressCtrlV(*w);
    EXPECT_EQ(w->Game().PicturePath(), picture.toStdString());
    EXPECT_EQ(w->Game().PictureName(), "Tree");
    EXPECT_EQ(w->Picture().Image(), Drawing(60, 40, Qt::darkGreen));
    EXPECT_FALSE(QFileInfo::exists(folder)) << "a file is used where it is, not copied";

    QString preselected;
    driver::WhenModalAppears([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) preselected = dialog->selectedFiles().value(0);
        modal->close();
    });
    driver::Choose(w->Menu().loadPicture);
    EXPECT_EQ(preselected, picture);
}

// Ctrl+V while a piece is carried does nothing: the move goes on.
TEST_F(PasteTest, NothingIsPastedWhileAPieceIsCarried) {
    auto w = OpenGame();
    driver::SetBoard(*w, {1, 0, 2, 3, 4, 5, 6, 7, 8});
    PutOnClipboard(ImageData(Drawing(50, 50, Qt::red)));
    driver::Press(*w, w->Board(), driver::CellCentre(*w, 0));
    driver::MoveTo(*w, w->Board(), driver::CellCentre(*w, 1));
    const GameSnapshot carrying(*w);
    driver::PressCtrlV(*w);
    EXPECT_TRUE(GameSnapshot(*w) == carrying);
    EXPECT_FALSE(QFileInfo::exists(folder));
    driver::Release(*w, w->Board(), driver::CellCentre(*w, 1));
    EXPECT_EQ(driver::Pieces(*w), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Where the data folder cannot be made, nothing is pasted and nothing changes.
TEST_F(PasteTest, ADataFolderThatCannotBeMadeChangesNothing) {
    QFile blocker(folder);  // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto w = OpenGame();
    const GameSnapshot before(*w);
    PutOnClipboard(ImageData(Drawing(50, 50, Qt::red)));
    driver::MessagesAnswered messages;
    driver::PressCtrlV(*w);
    EXPECT_TRUE(GameSnapshot(*w) == before);
    EXPECT_TRUE(QFileInfo(folder).isFile());
    EXPECT_EQ(messages.texts.size(), 1);
}

// A file of the pasted picture's name already there is never replaced: the
// next free name is taken, and no temporary file is left behind.
TEST_F(PasteTest, AFileOfTheSameNameIsNeverReplaced) {
    ASSERT_TRUE(QDir().mkpath(folder));
    const QDateTime at(QDate(2025, 3, 7), QTime(16, 42, 5));
    const QString taken = folder + "/Pasted picture 2025-03-07 16.42.05.png";
    const QString alsoTaken = folder + "/Pasted picture 2025-03-07 16.42.05 (2).png";
    for (const QString& path : {taken, alsoTaken}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("an earlier paste");
    }
    files::PictureOffer offer;
    offer.image = Drawing(20, 20, Qt::red);
    const std::optional<files::KeptPicture> kept = files::PastedPictures().Keep(offer, folder, at);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->file, folder + "/Pasted picture 2025-03-07 16.42.05 (3).png");
    EXPECT_EQ(Contents(taken), "an earlier paste");
    EXPECT_EQ(Contents(alsoTaken), "an earlier paste");
    EXPECT_EQ(QImage(kept->file).convertToFormat(QImage::Format_RGB32), offer.image);
    // The picture played is the one the file holds.
    EXPECT_EQ(kept->picture.convertToFormat(QImage::Format_RGB32), offer.image);
    EXPECT_EQ(FilesIn(folder).size(), 3) << FilesIn(folder).join(", ").toStdString();
}
