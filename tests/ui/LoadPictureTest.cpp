/*
 * Exercises loading a picture, mostly through the Load Picture dialog of a window from OpenGame,
 * and checks what the load does to the game, board, caption and progress line. The dialog is
 * modal, so a test first arranges its answer (PickInDialog, CancelDialog or WhenModalAppears) and
 * then triggers the command, which has dealt with the dialog by the time it returns. Loads that
 * must change nothing are checked by comparing a Snapshot from before with one from after.
 * Pictures are painted here or come from the fixtures, and are mostly written to a temporary
 * folder first. The filter test skips the dialog and gives a sample of each offered kind straight
 * to the file reader.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QComboBox>
#include <QFileSystemModel>
#include <QImageWriter>
#include <QProcess>
#include <QTest>
#include <map>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include "game/Texts.h"
#include "files/LoadPictureCommand.h"
#include "files/PictureFile.h"
#include "fixtures/PictureFixtures.h"
#include "support/TestDesktop.h"
#include "support/KnownBoard.h"
#include "window/Settings.h"
#include "window/rules/Layout.h"
#include "platform/Twips.h"

using driver::OpenGame;

using driver::WriteFile;

namespace {

// Gives a piece a colour that depends on its number alone, so the painted picture and the check on
// the board agree without sharing state. The hue moves 37 degrees a piece and the brightness
// cycles through 120, 160, 200 and 240: piece 10 gets hue 370 % 360 = 10 and brightness 200. As 37
// and 360 share no factor, hues do not repeat within 360 pieces.
QColor BlockColour(int piece) {
    return QColor::fromHsv((piece * 37) % 360, 255, 120 + (piece % 4) * 40);
}

// A picture cut into as many blocks as pieces, each its own colour, so that
// every piece can be told by its colour on the board.
QImage Blocks(int width, int height, int piecesPerSide) {
    // A new QImage has undefined pixels and the blocks are its only paint, so width and height
    // must be multiples of piecesPerSide. At 320 x 160 and 4 a side, blocks are 80 x 40; a
    // remainder would leave unpainted strips.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    // Rows outside, columns inside: the block at column c, row r is number c + piecesPerSide * r,
    // so with 4 a side the block at column 1, row 2 is 9.
    for (int r = 0; r < piecesPerSide; ++r)
        for (int c = 0; c < piecesPerSide; ++c)
            p.fillRect(c * width / piecesPerSide, r * height / piecesPerSide, width / piecesPerSide,
                       height / piecesPerSide, BlockColour(c + piecesPerSide * r));
    return image;
}

QString SavePng(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    // A failed save is recorded but the path is still returned, so the load that follows may fail
    // as well.
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

using driver::CancelDialog;
using driver::PickInDialog;

// The answer must be arranged before the menu item is chosen, because Choose does not return until
// the dialog has been answered.
void Load(window::JigsawWindow& w, const QString& path) {
    PickInDialog(path);
    driver::Choose(w.Menu().loadPicture);
}

// Everything a load may change.
struct Snapshot {
    explicit Snapshot(const window::JigsawWindow& w)
        : name(w.Game().PictureName()), path(w.Game().PicturePath()), board(w.Game().Pieces().PieceInCell()),
          piecesPerSide(w.Game().PiecesPerSide()), caption(w.Caption()), status(w.ProgressLine()->PanelAt(0).Text),
          picture(w.Picture().Image()), boardImage(driver::BoardImage(w)),
          colour(w.BackColor()), boardWidth(w.Board()->Width()), selection(w.Game().HasSelection()) {}
    // The defaulted comparison covers each field, the images by their content. A field added below
    // joins it without more code, but has to be filled in the constructor too.
    bool operator==(const Snapshot&) const = default;
    std::string name, path;
    std::vector<int> board;
    int piecesPerSide;
    QString caption, status;
    QImage picture, boardImage;
    QColor colour;
    float boardWidth;
    bool selection;
};

}  // namespace

TEST(LoadPicture, ChosenPictureIsLaidOutAndDealtWithTheSameSos) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->Menu().piecesPerSide[4]);
    // A piece selected in Swap Mode, still waiting after the switch back.
    w->Game().SwitchMode();
    w->Game().Take(0);
    w->Game().SwitchMode();
    // Without a selection beforehand, the check further down that the load clears it would prove
    // nothing.
    ASSERT_TRUE(w->Game().HasSelection());
    // Black differs from the normal button face, so the colour check below can tell that the load
    // restored it.
    w->SetBackColor(Qt::black);
    const QString path = SavePng(dir, "Blocks.png", Blocks(320, 160, 4));
    Load(*w, path);

    EXPECT_EQ(w->Picture().Width(), platform::PixelsToTwips(320));
    EXPECT_EQ(w->Picture().Height(), platform::PixelsToTwips(160));
    EXPECT_EQ(w->Game().PictureName(), "Blocks");
    EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
    EXPECT_EQ(w->Caption(), window::ContactLine() + " - Blocks - 4 x 4 - Drag Mode");
    EXPECT_EQ(w->Game().PiecesPerSide(), 4);
    EXPECT_EQ(w->Game().Pieces().CellCount(), 16);
    // The order of a deal is not fixed, so the test asks that the 16 cells hold the 16 pieces once
    // each, not for a particular order.
    EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 16));
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_EQ(w->BackColor(), platform::FixedSizeWindow::ButtonFace());

    // The expected sizes come from ComputeLayout itself, so this checks that the load feeds it the
    // right figures and applies the result, not the layout arithmetic. An error inside
    // ComputeLayout would show on both sides and go unnoticed here.
    window::LayoutInput in;
    in.pictureWidth = (320 + 4) * float{platform::TwipsPerPixel};  // with a box's frame round it
    in.pictureHeight = (160 + 4) * float{platform::TwipsPerPixel};
    in.availableWidth = static_cast<float>(driver::Desktop().AvailableArea().width());
    in.availableHeight = static_cast<float>(driver::Desktop().AvailableArea().height());
    in.boxBorder = platform::PictureBox::BorderTwips;
    in.piecesPerSide = 4;
    const window::LayoutResult layout = window::ComputeLayout(in);
    EXPECT_EQ(w->Board()->Width(), layout.boardWidth);
    EXPECT_EQ(w->Board()->Height(), layout.boardHeight);
    EXPECT_EQ(w->Width(), layout.windowWidth);

    // The board was laid out before the pieces went on it: every cell shows
    // its piece's colour at its centre.
    const QImage board = driver::BoardImage(*w);
    for (int cell = 0; cell < 16; ++cell) {
        const QPointF c = driver::CellCentre(*w, cell);
        // CellCentre answers in twips, so both coordinates are divided down to pixels. The
        // expected colour is that of the piece now in the cell, not of the cell's own number,
        // because the board is scrambled.
        EXPECT_EQ(board.pixel(int(c.x() / platform::TwipsPerPixel), int(c.y() / platform::TwipsPerPixel)), BlockColour(w->Game().Pieces().PieceInCell()[cell]).rgb())
            << "cell " << cell;
    }
}

TEST(LoadPicture, TransparentPartsOfIconsAndCursorsShowWhite) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type == 1 ? "icon" : "cursor");
        QTemporaryDir dir;
        auto w = OpenGame();
        Load(*w, WriteFile(dir, type == 1 ? "Smile.ico" : "Arrow.cur", fixtures::IconOrCursor(type)));
        ASSERT_EQ(w->Picture().Image().size(), QSize(4, 4));
        // The pixels checked below are named by their place in the picture, so the pieces have to
        // be in their home cells first.
        driver::Choose(w->Menu().unscrambled);
        const QImage board = driver::BoardImage(*w);
        // One board pixel for each picture pixel; at another scale, columns 0 and 3 would not be
        // the picture's outer columns.
        ASSERT_EQ(board.size(), QSize(4, 4));
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(board.pixelColor(0, y), fixtures::Red);
            EXPECT_EQ(board.pixelColor(3, y), fixtures::White);
        }
    }
}

// A file that cannot be opened changes nothing but says so, as `jigsaw FILE`
// does; a cancel says nothing.
TEST(LoadPicture, CancelOrAFileThatIsNoPictureChangesNothing) {
    QTemporaryDir dir;
    const QByteArray jpeg = fixtures::WrittenByQt("jpg", 64, 64);
    // Each file fails in its own way. The bitmap claims 20000 x 20000, which is 400 million pixels
    // or about 1.6 GB at four bytes each, while the file itself stays tiny.
    const std::vector<std::pair<const char*, QString>> files = {
        {"not a picture", WriteFile(dir, "letter.jpg", "Dear Grandma, thank you for the puzzle.")},
        {"cut short", WriteFile(dir, "cut.jpg", jpeg.left(jpeg.size() / 3))},
        {"damaged drawing", WriteFile(dir, "broken.wmf", fixtures::PlaceableWmf().left(30))},
        {"far too large", WriteFile(dir, "bomb.bmp", fixtures::BitmapHeaderOnly(20000, 20000))},
    };
    auto w = OpenGame();
    // One snapshot serves the cancel and all the files, so a case that did change something would
    // make the later ones fail too.
    const Snapshot before(*w);
    {
        driver::MessagesAnswered messages;
        CancelDialog();
        driver::Choose(w->Menu().loadPicture);
        EXPECT_TRUE(Snapshot(*w) == before) << "cancel";
        EXPECT_TRUE(messages.texts.isEmpty());
    }
    for (const auto& [what, path] : files) {
        // Made afresh for each file and before the load, since the message comes up during the
        // load and the texts must belong to this file alone.
        driver::MessagesAnswered messages;
        Load(*w, path);
        EXPECT_TRUE(Snapshot(*w) == before) << what;
        const std::string name = QFileInfo(path).fileName().toStdString();
        // Comparing the whole list demands exactly one message, and one that gives the file's name
        // without its folder.
        EXPECT_EQ(messages.texts, QStringList{QString::fromStdString(game::PictureNotOpenedText(name))}) << what;
    }
}

// Started from the answer "No" to "Same picture?", a cancel leaves the solved
// picture and the request to choose another.
TEST(LoadPicture, CancelAfterTheCompletionQuestionsKeepsTheirState) {
    auto w = OpenGame();
    driver::SetBoard(*w, {0, 1, 2, 3, 4, 5, 6, 7, 8});  // the last piece home
    driver::ClickPanel(*w, w->QuestionBar(), 1);  // Yes, another puzzle
    const QImage solved = driver::BoardImage(*w);
    // The click on No is what opens the dialog, so the cancel has to be waiting before it.
    CancelDialog();
    driver::ClickPanel(*w, w->QuestionBar(), 2);  // No, not the same picture
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, QString::fromStdString(game::ChooseAnotherPictureText));
    EXPECT_TRUE(w->ProgressLine()->Visible());
    EXPECT_EQ(driver::BoardImage(*w), solved);
    EXPECT_EQ(w->Game().PictureName(), "Squirrel");
}

TEST(LoadPicture, MissingFileCannotBeConfirmed) {
    QTemporaryDir dir;
    auto w = OpenGame();
    const Snapshot before(*w);
    bool warned = false;
    driver::WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The dialog answers a missing file with a warning and stays open.
        driver::WhenModalAppears([&](QWidget* warning) {
            // Counts only a window other than the file dialog itself as the warning.
            warned = warning != dialog;
            warning->close();
        });
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("gone.jpg"));
        // QFileDialog makes accept() protected; through the public QDialog one the virtual call
        // still reaches QFileDialog's version, with its check that the file exists.
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
        EXPECT_TRUE(dialog->isVisible());
        // The dialog is still open after the refusal, and Choose would not return until it closes.
        dialog->reject();
    });
    driver::Choose(w->Menu().loadPicture);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(Snapshot(*w) == before);
}

TEST(LoadPicture, DialogOffersThePictureKindsAndKeepsTheLastFile) {
    QTemporaryDir dir;
    auto w = OpenGame();
    // Two dots in the name show that just the last suffix is dropped, leaving "my.holiday".
    const QString first = SavePng(dir, "my.holiday.png", Blocks(90, 60, 3));
    Load(*w, first);
    EXPECT_EQ(w->Game().PictureName(), "my.holiday");

    QStringList shownFilters;
    QString selectedFilter, preselected;
    bool existingOnly = false, ownDialog = false;
    // The widgets are read while the dialog is up and copied into the variables outside, to be
    // checked once Choose has returned. Finding them by object name relies on Qt's own dialog; a
    // native one has no such children.
    driver::WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i) shownFilters << combo->itemText(i);
        selectedFilter = combo->currentText();
        // value(0) gives an empty string when nothing is selected, where indexing an empty list
        // would be an error.
        preselected = dialog->selectedFiles().value(0);
        existingOnly = dialog->fileMode() == QFileDialog::ExistingFile;
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialog->reject();
    });
    driver::Choose(w->Menu().loadPicture);

    ASSERT_EQ(shownFilters.size(), 1);
    EXPECT_EQ(shownFilters[0], "Picture Files (*.jpg, *gif, and others)");
    EXPECT_EQ(selectedFilter, shownFilters[0]);
    EXPECT_EQ(preselected, first);
    EXPECT_TRUE(existingOnly);
    EXPECT_TRUE(ownDialog);
}

// The one entry keeps its old description and lists every kind the game
// reads: a file of each kind it names, under a name it matches, opens.
TEST(LoadPicture, TheFilterOffersOnlyWhatTheGameReads) {
    const QStringList filters{files::LoadPictureCommand::PictureNameFilter()};
    ASSERT_EQ(filters.size(), 1);
    ASSERT_TRUE(filters[0].startsWith("Picture Files (*.jpg, *gif, and others) (*.jpg *.jpeg *.gif *.bmp *.cur "
                                      "*.emf *.ico *.rle *.wmf "));
    // The description has brackets of its own, so the patterns follow the second "(": section 0 is
    // "Picture Files ", section 1 the description's bracket, section 2 the patterns. chopped(1)
    // removes the closing bracket.
    const QString inBrackets = filters[0].section(QLatin1Char('('), 2).chopped(1);
    const QStringList patterns = inBrackets.split(QLatin1Char(' '));
    for (const char* kind : {"*.png", "*.webp", "*.tif", "*.tiff"}) EXPECT_TRUE(patterns.contains(kind)) << kind;
    EXPECT_FALSE(patterns.contains("*.tga")) << "Qt's TGA reader cannot tell its files by their content";

    // A small file of every kind offered.
    std::map<QString, QByteArray> files;
    // Keyed by what follows the last dot, so "drawing.wmf" is filed under "wmf"; of two samples
    // with the same suffix, the later one stays.
    for (const fixtures::Named& n : fixtures::EveryKind()) files[n.name.section(QLatin1Char('.'), -1)] = n.bytes;
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
                           "<rect width='20' height='10' fill='red'/></svg>";
    files["svg"] = svg;
    files["jpeg"] = files["jpg"];
    for (const auto& [suffix, photo] : {std::pair{"heic", "photo.heic"}, {"heif", "photo.heic"}, {"avif", "photo.avif"}}) {
        QFile file(QStringLiteral(JIGSAW_PHOTOS_DIR "/") + QLatin1String(photo));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files[QLatin1String(suffix)] = file.readAll();
    }
    files["tiff"] = files["tif"];
    QTemporaryDir dir;
    for (const QString& pattern : patterns) {
        // Drops the "*.", so "*.gif" looks up "gif".
        const QString suffix = pattern.mid(2);
        QByteArray bytes = files.count(suffix) ? files[suffix] : QByteArray();
        // A kind without a sample is written by Qt under its suffix as format name. A pattern
        // added to the filter therefore needs a sample above or a Qt writer, or the test stops at
        // the assertion below. svgz goes through gzip instead.
        if (bytes.isEmpty() || suffix == "svgz") {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (suffix == "svgz") {
                // gzip, as the reader expects: written by the program of that name.
                QProcess gzip;
                gzip.start(QStringLiteral("gzip"), {QStringLiteral("-c")});
                gzip.write(svg);
                // gzip reads until its input ends; with the channel left open it would not finish,
                // and the wait would run into its timeout.
                gzip.closeWriteChannel();
                gzip.waitForFinished();
                bytes = gzip.readAllStandardOutput();
            } else {
                QImage picture(20, 10, QImage::Format_RGB32);
                picture.fill(Qt::red);
                ASSERT_TRUE(QImageWriter(&buffer, suffix.toLatin1()).write(picture)) << suffix.toStdString();
            }
        }
        const QString path = WriteFile(dir, QStringLiteral("picture.") + suffix, bytes);
        EXPECT_TRUE(files::ReadPictureFile(path).has_value()) << pattern.toStdString();
    }
}

// The dialog opens listing every picture in the folder the game reads, by
// whatever name case, and nothing else.
TEST(LoadPicture, TheDialogListsEveryPictureTheGameReads) {
    QTemporaryDir dir;
    const QStringList pictures = {
        WriteFile(dir, "beach.png", fixtures::WrittenByQt("png")),
        WriteFile(dir, "garden.webp", fixtures::WrittenByQt("webp")),
        WriteFile(dir, "SCAN.TIF", fixtures::WrittenByQt("tiff")),
        WriteFile(dir, "Cat.JPG", fixtures::WrittenByQt("jpg")),
        WriteFile(dir, "drawing.wmf", fixtures::PlaceableWmf()),
    };
    WriteFile(dir, "notes.txt", "A list of things to pack.");
    QByteArray tga(18, '\0');  // a 2 x 2 true-colour TGA, which the game does not read
    tga[2] = 2;
    tga[12] = 2;
    tga[14] = 2;
    tga[16] = 24;
    // Four pixels of three bytes make the 12 bytes after the header.
    WriteFile(dir, "old.tga", tga + QByteArray(12, '\x7f'));
    auto w = OpenGame();
    driver::StartWithPicture(*w, pictures[0]);  // the dialog opens in that folder

    QStringList listed;
    driver::WhenModalAppears([&](QWidget* modal) {
        auto* model = modal->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const QModelIndex folder = model->index(dir.path());
        // The folder is read in the background.
        EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(folder) >= pictures.size(); }, 5000));
        // Gives entries that do not belong, such as notes.txt or old.tga, time to turn up too;
        // otherwise the list could be read before they did.
        QTest::qWait(200);
        for (int row = 0; row < model->rowCount(folder); ++row)
            listed << model->index(row, 0, folder).data().toString();
        static_cast<QDialog*>(modal)->reject();
    });
    driver::Choose(w->Menu().loadPicture);
    // Both lists are sorted the same way, so the order in which the dialog shows the files does
    // not matter.
    listed.sort();
    QStringList expected;
    for (const QString& path : pictures) expected << QFileInfo(path).fileName();
    expected.sort();
    EXPECT_EQ(listed, expected);
}

TEST(LoadPicture, LoadingTheSameFileAgainDealsAnew) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->Menu().piecesPerSide[6]);
    const QString path = SavePng(dir, "Tree.png", Blocks(180, 120, 6));
    Load(*w, path);
    // Plain auto makes a copy, so the first deal is kept while the second load changes the board.
    const auto first = w->Game().Pieces().PieceInCell();
    Load(*w, path);
    EXPECT_EQ(w->Game().PictureName(), "Tree");
    // With 36 pieces, two random deals are practically certain to differ; a 2 x 2 board has just
    // 24 orders and could repeat one by chance.
    EXPECT_NE(w->Game().Pieces().PieceInCell(), first);
    EXPECT_EQ(w->Game().PiecesPerSide(), 6);
}

// A 24-megapixel camera photograph cut into 12 x 12 pieces.
TEST(LoadPicture, LargePhotographAtTwelveByTwelve) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->Menu().piecesPerSide[12]);
    Load(*w, WriteFile(dir, "Camera.jpg", fixtures::WrittenByQt("jpg", 6000, 4000)));
    EXPECT_EQ(w->Game().PictureName(), "Camera");
    // The picture in play keeps its full 6000 x 4000 pixels, however small the board shows it.
    EXPECT_EQ(w->Picture().Image().size(), QSize(6000, 4000));
    EXPECT_EQ(w->Game().Pieces().CellCount(), 144);
    EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 144));
}

// A picture cut short or damaged, of every kind, chosen in the dialog: the game
// goes on exactly as before, as with a file that is no picture; the whole file
// it came from loads.
TEST(LoadPicture, ADamagedPictureChangesNothing) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->Menu().piecesPerSide[4]);
    const Snapshot before(*w);
    int n = 0;
    for (const fixtures::Damaged& d : fixtures::DamagedPictures()) {
        SCOPED_TRACE(d.what);
        // Each in a folder of its own, under its usual name.
        const QString folder = QString::number(n++);
        // The folder must exist before WriteFile is given a path inside it.
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        driver::MessagesAnswered messages;
        Load(*w, WriteFile(dir, folder + QLatin1Char('/') + d.name, d.bytes));
        EXPECT_TRUE(Snapshot(*w) == before);
        EXPECT_EQ(messages.texts.size(), 1);
    }
    // Copied by value, so it does not depend on the list it was taken from.
    const fixtures::Damaged last = fixtures::DamagedPictures().back();
    Load(*w, WriteFile(dir, QStringLiteral("whole-") + last.name, last.whole));
    // Expects the last damaged fixture to be named "drawing" plus a suffix; adding another kind at
    // the end of that list means changing this name.
    EXPECT_EQ(w->Game().PictureName(), "whole-drawing");
}
