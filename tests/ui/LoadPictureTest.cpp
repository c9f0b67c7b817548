#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include "board/rules/Completion.h"
#include "files/LoadPictureCommand.h"
#include "fixtures/PictureFixtures.h"
#include "platform/Environment.h"
#include "support/Driver.h"
#include "window/Settings.h"
#include "window/rules/Layout.h"

using driver::OpenGame;

namespace {

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QColor BlockColour(int piece) {
    return QColor::fromHsv((piece * 37) % 360, 255, 120 + (piece % 4) * 40);
}

// A picture of SOS x SOS blocks, each its own colour, so that every piece can
// be told by its colour on the board.
QImage Blocks(int width, int height, int sos) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    for (int r = 0; r < sos; ++r)
        for (int c = 0; c < sos; ++c)
            p.fillRect(c * width / sos, r * height / sos, width / sos, height / sos,
                       BlockColour(c + sos * r + 1));
    return image;
}

QString SavePng(const QTemporaryDir& dir, const QString& name, const QImage& image) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

using driver::CancelDialog;
using driver::PickInDialog;

void Load(window::JigsawWindow& w, const QString& path) {
    PickInDialog(path);
    driver::Choose(w.mnuLoadPicture);
}

// Everything a load may change.
struct Snapshot {
    explicit Snapshot(const window::JigsawWindow& w)
        : name(w.S.PictureName), path(w.S.PicturePath), board(w.S.Board), sos(w.S.SOS),
          caption(w.Caption()), status(w.StatusBar1[1]->Panels(1).Text),
          picture(w.Picture1->Picture()), boardImage(driver::BoardImage(w)),
          colour(w.BackColor()), boardWidth(w.Picture2->Width()), awaiting(w.S.AwaitingPick) {}
    bool operator==(const Snapshot&) const = default;
    std::string name, path;
    std::vector<board::Integer> board;
    board::Integer sos;
    QString caption, status;
    QImage picture, boardImage;
    QColor colour;
    float boardWidth;
    bool awaiting;
};

}  // namespace

TEST(LoadPicture, ChosenPictureIsLaidOutAndDealtWithTheSameSos) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->mnuSetSOS[4]);
    w->S.AwaitingPick = false;
    w->SetBackColor(Qt::black);
    const QString path = SavePng(dir, "Blocks.png", Blocks(320, 160, 4));
    Load(*w, path);

    EXPECT_EQ(w->Picture1->Width(), (320 + 4) * 15.0f);
    EXPECT_EQ(w->Picture1->Height(), (160 + 4) * 15.0f);
    EXPECT_EQ(w->S.PictureName, "Blocks");
    EXPECT_EQ(w->S.PicturePath, path.toStdString());
    EXPECT_EQ(w->Caption(), window::ContactLine() + " - Blocks - 4 x 4 - Drag Mode");
    EXPECT_EQ(w->S.SOS, 4);
    EXPECT_EQ(w->S.PieceCount, 16);
    EXPECT_TRUE(board::IsPermutation(w->S.Board, 16));
    EXPECT_TRUE(w->S.AwaitingPick);
    EXPECT_EQ(w->BackColor(), platform::Form::ButtonFace());

    window::LayoutInput in;
    in.pictureWidth = w->Picture1->Width();
    in.pictureHeight = w->Picture1->Height();
    in.screenWidth = platform::Screen::Width();
    in.screenHeight = platform::Screen::Height();
    in.boxBorder = platform::PictureBox::BorderTwips;
    in.sos = 4;
    const window::LayoutResult layout = window::ComputeLayout(in);
    EXPECT_EQ(w->Picture2->Width(), layout.boardWidth);
    EXPECT_EQ(w->Picture2->Height(), layout.boardHeight);
    EXPECT_EQ(w->Width(), layout.windowWidth);

    // The board was laid out before the pieces went on it: every cell shows
    // its piece's colour at its centre.
    const QImage board = driver::BoardImage(*w);
    for (int cell = 1; cell <= 16; ++cell) {
        const QPointF c = driver::CellCentre(*w, cell);
        EXPECT_EQ(board.pixel(int(c.x() / 15), int(c.y() / 15)), BlockColour(w->S.Board[cell]).rgb())
            << "cell " << cell;
    }
}

TEST(LoadPicture, TransparentPartsOfIconsAndCursorsShowWhite) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type == 1 ? "icon" : "cursor");
        QTemporaryDir dir;
        auto w = OpenGame();
        Load(*w, Write(dir, type == 1 ? "Smile.ico" : "Arrow.cur", fixtures::IconOrCursor(type)));
        ASSERT_EQ(w->Picture1->Picture().size(), QSize(4, 4));
        driver::Choose(w->mnuUnscramblePicture);
        const QImage board = driver::BoardImage(*w);
        ASSERT_EQ(board.size(), QSize(4, 4));
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(board.pixelColor(0, y), fixtures::Red);
            EXPECT_EQ(board.pixelColor(3, y), fixtures::White);
        }
    }
}

TEST(LoadPicture, CancelOrAFileThatIsNoPictureChangesNothing) {
    QTemporaryDir dir;
    const QByteArray jpeg = fixtures::WrittenByQt("jpg", 64, 64);
    const std::vector<std::pair<const char*, QString>> files = {
        {"not a picture", Write(dir, "letter.jpg", "Dear Grandma, thank you for the puzzle.")},
        {"cut short", Write(dir, "cut.jpg", jpeg.left(jpeg.size() / 3))},
        {"damaged drawing", Write(dir, "broken.wmf", fixtures::PlaceableWmf().left(30))},
        {"far too large", Write(dir, "bomb.bmp", fixtures::BitmapHeaderOnly(20000, 20000))},
    };
    auto w = OpenGame();
    const Snapshot before(*w);
    CancelDialog();
    driver::Choose(w->mnuLoadPicture);
    EXPECT_TRUE(Snapshot(*w) == before) << "cancel";
    for (const auto& [what, path] : files) {
        Load(*w, path);
        EXPECT_TRUE(Snapshot(*w) == before) << what;
    }
}

// Started from the answer "No" to "Same picture?", a cancel leaves the solved
// picture and the request to choose another.
TEST(LoadPicture, CancelAfterTheCompletionQuestionsKeepsTheirState) {
    auto w = OpenGame();
    for (int c = 1; c <= w->S.PieceCount; ++c) w->PaintPiece(static_cast<board::Integer>(c), static_cast<board::Integer>(c));
    w->CheckSolved();
    driver::ClickPanel(*w, w->StatusBar1[2], 2);  // Yes, another puzzle
    const QImage solved = driver::BoardImage(*w);
    CancelDialog();
    driver::ClickPanel(*w, w->StatusBar1[2], 3);  // No, not the same picture
    EXPECT_EQ(w->StatusBar1[1]->Panels(1).Text, QString::fromStdString(board::ChooseAnotherPicture));
    EXPECT_TRUE(w->StatusBar1[1]->Visible());
    EXPECT_EQ(driver::BoardImage(*w), solved);
    EXPECT_EQ(w->S.PictureName, "Squirrel");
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
            warned = warning != dialog;
            warning->close();
        });
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("gone.jpg"));
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    driver::Choose(w->mnuLoadPicture);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(Snapshot(*w) == before);
}

TEST(LoadPicture, DialogOffersThePictureKindsAndKeepsTheLastFile) {
    QTemporaryDir dir;
    auto w = OpenGame();
    const QString first = SavePng(dir, "my.holiday.png", Blocks(90, 60, 3));
    Load(*w, first);
    EXPECT_EQ(w->S.PictureName, "my.holiday");

    QStringList shownFilters;
    QString selectedFilter, preselected;
    bool existingOnly = false, ownDialog = false;
    driver::WhenModalAppears([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i) shownFilters << combo->itemText(i);
        selectedFilter = combo->currentText();
        preselected = dialog->selectedFiles().value(0);
        existingOnly = dialog->fileMode() == QFileDialog::ExistingFile;
        ownDialog = dialog->testOption(QFileDialog::DontUseNativeDialog);
        dialog->reject();
    });
    driver::Choose(w->mnuLoadPicture);

    ASSERT_EQ(shownFilters.size(), 2);
    EXPECT_EQ(shownFilters[0], "Picture Files (*.jpg, *gif, and others)");
    EXPECT_EQ(selectedFilter, shownFilters[0]);
    EXPECT_EQ(preselected, first);
    EXPECT_TRUE(existingOnly);
    EXPECT_TRUE(ownDialog);
}

TEST(LoadPicture, TheFirstFilterEntryListsTheOldKindsAndTheSecondTheRest) {
    platform::CommonDialog dialog(nullptr);
    dialog.Filter = files::LoadPictureCommand::PictureFilter();
    const QStringList filters = dialog.NameFilters();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0],
              "Picture Files (*.jpg, *gif, and others) (*.jpg *.jpeg *.gif *.bmp *.cur *.emf *.ico "
              "*.rle *.wmf)");
    for (const char* kind : {"*.png", "*.webp", "*.tif", "*.tiff"}) EXPECT_TRUE(filters[1].contains(kind)) << kind;
    EXPECT_FALSE(filters[1].contains("*.jpg"));
}

TEST(LoadPicture, LoadingTheSameFileAgainDealsAnew) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->mnuSetSOS[6]);
    const QString path = SavePng(dir, "Tree.png", Blocks(180, 120, 6));
    Load(*w, path);
    const auto first = w->S.Board;
    Load(*w, path);
    EXPECT_EQ(w->S.PictureName, "Tree");
    EXPECT_NE(w->S.Board, first);
    EXPECT_EQ(w->S.SOS, 6);
}

// A 24-megapixel camera photograph cut into 12 x 12 pieces.
TEST(LoadPicture, LargePhotographAtTwelveByTwelve) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->mnuSetSOS[12]);
    Load(*w, Write(dir, "Camera.jpg", fixtures::WrittenByQt("jpg", 6000, 4000)));
    EXPECT_EQ(w->S.PictureName, "Camera");
    EXPECT_EQ(w->Picture1->Picture().size(), QSize(6000, 4000));
    EXPECT_EQ(w->S.PieceCount, 144);
    EXPECT_TRUE(board::IsPermutation(w->S.Board, 144));
}

// A picture cut short or damaged, of every kind, chosen in the dialog: the game
// goes on exactly as before, as with a file that is no picture; the whole file
// it came from loads.
TEST(LoadPicture, ADamagedPictureChangesNothing) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->mnuSetSOS[4]);
    const Snapshot before(*w);
    int n = 0;
    for (const fixtures::Damaged& d : fixtures::DamagedPictures()) {
        SCOPED_TRACE(d.what);
        // Each in a folder of its own, under its usual name.
        const QString folder = QString::number(n++);
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        Load(*w, Write(dir, folder + QLatin1Char('/') + d.name, d.bytes));
        EXPECT_TRUE(Snapshot(*w) == before);
    }
    const fixtures::Damaged last = fixtures::DamagedPictures().back();
    Load(*w, Write(dir, QStringLiteral("whole-") + last.name, last.whole));
    EXPECT_EQ(w->S.PictureName, "whole-drawing");
}
