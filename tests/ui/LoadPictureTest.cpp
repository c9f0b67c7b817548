#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include "game/Texts.h"
#include "files/LoadPictureCommand.h"
#include "fixtures/PictureFixtures.h"
#include "support/TestDesktop.h"
#include "support/KnownBoard.h"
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
    driver::Choose(w.Menu().loadPicture);
}

// Everything a load may change.
struct Snapshot {
    explicit Snapshot(const window::JigsawWindow& w)
        : name(w.Game().PictureName()), path(w.Game().PicturePath()), board(w.Game().Pieces().PieceInCell()), sos(w.Game().PiecesPerSide()),
          caption(w.Caption()), status(w.ProgressLine()->Panels(1).Text),
          picture(w.Picture().Image()), boardImage(driver::BoardImage(w)),
          colour(w.BackColor()), boardWidth(w.Board()->Width()), selection(w.Game().HasSelection()) {}
    bool operator==(const Snapshot&) const = default;
    std::string name, path;
    std::vector<game::Integer> board;
    game::Integer sos;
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
    w->Game().Take(1);
    w->Game().SwitchMode();
    ASSERT_TRUE(w->Game().HasSelection());
    w->SetBackColor(Qt::black);
    const QString path = SavePng(dir, "Blocks.png", Blocks(320, 160, 4));
    Load(*w, path);

    EXPECT_EQ(w->Picture().Width(), 320 * 15.0f);
    EXPECT_EQ(w->Picture().Height(), 160 * 15.0f);
    EXPECT_EQ(w->Game().PictureName(), "Blocks");
    EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
    EXPECT_EQ(w->Caption(), window::ContactLine() + " - Blocks - 4 x 4 - Drag Mode");
    EXPECT_EQ(w->Game().PiecesPerSide(), 4);
    EXPECT_EQ(w->Game().Pieces().CellCount(), 16);
    EXPECT_TRUE(driver::IsPermutation(w->Game().Pieces().PieceInCell(), 16));
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_EQ(w->BackColor(), platform::Form::ButtonFace());

    window::LayoutInput in;
    in.pictureWidth = (320 + 4) * 15.0f;  // with a box's frame round it
    in.pictureHeight = (160 + 4) * 15.0f;
    in.screenWidth = static_cast<float>(driver::Desktop().ScreenSize().width());
    in.screenHeight = static_cast<float>(driver::Desktop().ScreenSize().height());
    in.boxBorder = platform::PictureBox::BorderTwips;
    in.piecesPerSide = 4;
    const window::LayoutResult layout = window::ComputeLayout(in);
    EXPECT_EQ(w->Board()->Width(), layout.boardWidth);
    EXPECT_EQ(w->Board()->Height(), layout.boardHeight);
    EXPECT_EQ(w->Width(), layout.windowWidth);

    // The board was laid out before the pieces went on it: every cell shows
    // its piece's colour at its centre.
    const QImage board = driver::BoardImage(*w);
    for (int cell = 1; cell <= 16; ++cell) {
        const QPointF c = driver::CellCentre(*w, cell);
        EXPECT_EQ(board.pixel(int(c.x() / 15), int(c.y() / 15)), BlockColour(w->Game().Pieces().PieceInCell()[cell]).rgb())
            << "cell " << cell;
    }
}

TEST(LoadPicture, TransparentPartsOfIconsAndCursorsShowWhite) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type == 1 ? "icon" : "cursor");
        QTemporaryDir dir;
        auto w = OpenGame();
        Load(*w, Write(dir, type == 1 ? "Smile.ico" : "Arrow.cur", fixtures::IconOrCursor(type)));
        ASSERT_EQ(w->Picture().Image().size(), QSize(4, 4));
        driver::Choose(w->Menu().unscrambled);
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
    driver::Choose(w->Menu().loadPicture);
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
    driver::SetBoard(*w, {1, 2, 3, 4, 5, 6, 7, 8, 9});  // the last piece home
    driver::ClickPanel(*w, w->QuestionBar(), 2);  // Yes, another puzzle
    const QImage solved = driver::BoardImage(*w);
    CancelDialog();
    driver::ClickPanel(*w, w->QuestionBar(), 3);  // No, not the same picture
    EXPECT_EQ(w->ProgressLine()->Panels(1).Text, QString::fromStdString(game::ChooseAnotherPictureText));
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
            warned = warning != dialog;
            warning->close();
        });
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(dir.filePath("gone.jpg"));
        static_cast<QDialog*>(dialog)->accept();  // as the Open button does
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    });
    driver::Choose(w->Menu().loadPicture);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(Snapshot(*w) == before);
}

TEST(LoadPicture, DialogOffersThePictureKindsAndKeepsTheLastFile) {
    QTemporaryDir dir;
    auto w = OpenGame();
    const QString first = SavePng(dir, "my.holiday.png", Blocks(90, 60, 3));
    Load(*w, first);
    EXPECT_EQ(w->Game().PictureName(), "my.holiday");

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
    driver::Choose(w->Menu().loadPicture);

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
    driver::Choose(w->Menu().piecesPerSide[6]);
    const QString path = SavePng(dir, "Tree.png", Blocks(180, 120, 6));
    Load(*w, path);
    const auto first = w->Game().Pieces().PieceInCell();
    Load(*w, path);
    EXPECT_EQ(w->Game().PictureName(), "Tree");
    EXPECT_NE(w->Game().Pieces().PieceInCell(), first);
    EXPECT_EQ(w->Game().PiecesPerSide(), 6);
}

// A 24-megapixel camera photograph cut into 12 x 12 pieces.
TEST(LoadPicture, LargePhotographAtTwelveByTwelve) {
    QTemporaryDir dir;
    auto w = OpenGame();
    driver::Choose(w->Menu().piecesPerSide[12]);
    Load(*w, Write(dir, "Camera.jpg", fixtures::WrittenByQt("jpg", 6000, 4000)));
    EXPECT_EQ(w->Game().PictureName(), "Camera");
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
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        Load(*w, Write(dir, folder + QLatin1Char('/') + d.name, d.bytes));
        EXPECT_TRUE(Snapshot(*w) == before);
    }
    const fixtures::Damaged last = fixtures::DamagedPictures().back();
    Load(*w, Write(dir, QStringLiteral("whole-") + last.name, last.whole));
    EXPECT_EQ(w->Game().PictureName(), "whole-drawing");
}
