#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "game/Texts.h"
#include "files/SavedGameCommands.h"
#include "fixtures/PictureFixtures.h"
#include "support/TestDesktop.h"
#include "support/KnownBoard.h"
#include "window/Settings.h"
#include "platform/Twips.h"

extern char** environ;

namespace {


const QString RestoreFailed = QStringLiteral("Error in Restoring Information.");
const QString SaveFailed = QStringLiteral("Error in Saving Information.");

struct Message {
    QString text;
    QString caption;
};

// Chooses a command that should put up its failure message, and answers it.
Message ChooseAndAnswer(platform::MenuItem* item) {
    auto seen = std::make_shared<Message>();
    driver::WhenModalAppears([seen](QWidget* modal) {
        seen->text = driver::MessageText(modal);
        seen->caption = modal->windowTitle();
        driver::PressOk(modal);
    });
    driver::Choose(item);
    return *seen;
}

// Chooses a command that should succeed without a word; a message box that comes
// up anyway is answered, so that the test fails instead of hanging.
void ChooseQuietly(platform::MenuItem* item) {
    EXPECT_EQ(driver::ChooseAnsweringMessages(item), QString()) << "a message came up";
}

// All of the game a Restore could change.
struct Snapshot {
    std::vector<int> board;
    int perSide, pieceCount, outOfPlace;
    std::string name, path;
    QString caption, progress, question;
    bool questionShown;
    std::vector<bool> pieceMarks;
    bool scrambledMark;
    QColor colour;
    QImage source, boardImage;
    float width, height, pieceWidth;
};

Snapshot Take(const window::JigsawWindow& w) {
    Snapshot s{w.Game().Pieces().PieceInCell(), w.Game().PiecesPerSide(), w.Game().Pieces().CellCount(), w.Game().OutOfPlace(), w.Game().PictureName(),
               w.Game().PicturePath(), w.Caption(), w.ProgressLine()->PanelAt(0).Text,
               w.QuestionBar()->PanelAt(0).Text, w.QuestionBar()->Visible(), {},
               w.Menu().scrambled->Checked(), w.BackColor(), w.Picture().Image(),
               driver::BoardImage(w), w.Width(), w.Height(), w.FloatingPiece()->Width()};
    for (int n = 2; n <= 12; ++n) s.pieceMarks.push_back(w.Menu().piecesPerSide[n]->Checked());
    return s;
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.perSide, b.perSide);
    EXPECT_EQ(a.pieceCount, b.pieceCount);
    EXPECT_EQ(a.outOfPlace, b.outOfPlace);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.caption, b.caption);
    EXPECT_EQ(a.progress, b.progress);
    EXPECT_EQ(a.question, b.question);
    EXPECT_EQ(a.questionShown, b.questionShown);
    EXPECT_EQ(a.pieceMarks, b.pieceMarks);
    EXPECT_EQ(a.scrambledMark, b.scrambledMark);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_TRUE(a.source == b.source) << "source picture differs";
    EXPECT_TRUE(a.boardImage == b.boardImage) << "board differs";
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.pieceWidth, b.pieceWidth);
}

// A picture with something different in every part, so that misplaced pieces show.
QImage TestPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, (x * y) % 256));
    return image;
}

std::string NumberLines(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += " " + std::to_string(v) + " \r\n";
    return out;
}

class SavedGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        driver::Desktop().folder = QString(dir.path());
        w = driver::OpenGame();
    }
    void TearDown() override {
        w.reset();
        driver::Desktop().folder = QString(QString());
    }

    QString Cfg() const { return dir.filePath(QStringLiteral("Jigsaw.cfg")); }
    QByteArray ReadCfg() const {
        QFile f(Cfg());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void WriteCfg(const std::string& bytes) const {
        QFile f(Cfg());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string StartupPath() const { return (dir.path() + "/Squirrel.jpg").toStdString(); }
    QStringList FilesInFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }

    QTemporaryDir dir;
    std::unique_ptr<window::JigsawWindow> w;
};

TEST_F(SavedGame, SaveWritesTheExactFile) {
    driver::Choose(w->Menu().piecesPerSide[2]);
    driver::SetBoard(*w, {2, 0, 3, 1});

    ChooseQuietly(w->Menu().save);
    // The built-in picture is saved under its start-up path in the program's folder.
    EXPECT_EQ(ReadCfg().toStdString(),
              StartupPath() + "\r\nSquirrel\r\n 2 \r\n 3 \r\n 1 \r\n 4 \r\n 2 \r\n");
    EXPECT_EQ(FilesInFolder(), QStringList{"Jigsaw.cfg"});  // no temporary file left behind
    EXPECT_EQ(w->Game().Pieces().PieceInCell(), (std::vector<int>{2, 0, 3, 1}));  // Save changes nothing
}

TEST_F(SavedGame, SaveThenRestoreBringsTheGameBack) {
    // No Squirrel.jpg lies in the folder: the built-in picture comes back.
    driver::Choose(w->Menu().showCount);
    driver::Choose(w->Menu().piecesPerSide[4]);
    const Snapshot saved = Take(*w);
    ASSERT_TRUE(saved.progress.endsWith(" pieces are out of place."));
    ChooseQuietly(w->Menu().save);

    driver::Choose(w->Menu().piecesPerSide[6]);
    ASSERT_EQ(w->Game().PiecesPerSide(), 6);
    // A piece selected in Swap Mode, still waiting after the switch back.
    w->Game().SwitchMode();
    w->Game().Take(0);
    w->Game().SwitchMode();
    ASSERT_TRUE(w->Game().HasSelection());
    ChooseQuietly(w->Menu().restore);

    ExpectSame(Take(*w), saved);
    EXPECT_FALSE(w->Game().HasSelection());
    EXPECT_EQ(w->Game().OutOfPlace(), driver::CountOutOfPlace(*w));

    // Restore never changes the file, and can be done again.
    const QByteArray file = ReadCfg();
    driver::Choose(w->Menu().scrambled);
    ChooseQuietly(w->Menu().restore);
    ExpectSame(Take(*w), saved);
    EXPECT_EQ(ReadCfg(), file);
}

TEST_F(SavedGame, RestoreLoadsThePictureFromItsPath) {
    // A name and path with spaces around them, a file written by hand with LF
    // line ends and the numbers laid out freely, and lines after the last piece.
    const QString path = dir.filePath(QStringLiteral(" my pic .png "));
    const QImage picture = TestPicture(300, 210);
    ASSERT_TRUE(picture.save(path, "PNG"));
    WriteCfg(path.toStdString() + "\n my pic \n3\n2, 1,3\n  4 5 6\n\n9 8\n7\nleft over\n");

    ChooseQuietly(w->Menu().restore);
    EXPECT_EQ(w->Game().PicturePath(), path.toStdString());
    EXPECT_EQ(w->Game().PictureName(), " my pic ");
    EXPECT_EQ(w->Caption(), window::ContactLine() + " -  my pic  - 3 x 3 - Drag Mode");
    EXPECT_EQ(w->Game().Pieces().PieceInCell(), (std::vector<int>{1, 0, 2, 3, 4, 5, 8, 7, 6}));
    EXPECT_TRUE(w->Picture().Image() == picture);
    EXPECT_EQ(w->Picture().Width(), platform::PixelsToTwips(300));
    EXPECT_EQ(w->Board()->Width(), platform::PixelsToTwips(300 + 4));  // laid out for the picture
    EXPECT_EQ(w->Game().OutOfPlace(), 4);
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
    EXPECT_FALSE(w->QuestionBar()->Visible());

    // The pieces on the board are the stored ones: cell 5 holds its own piece
    // and shows the picture's part for it.
    const QImage board = driver::BoardImage(*w);
    const QPoint inCell6(board.width() * 5 / 6, board.height() / 2);
    const QPoint inPicture(picture.width() * 5 / 6, picture.height() / 2);
    const QColor got = board.pixelColor(inCell6), want = picture.pixelColor(inPicture);
    EXPECT_NEAR(got.red(), want.red(), 3);
    EXPECT_NEAR(got.green(), want.green(), 3);

    // Saved again, the file takes its own form; the texts come back byte for byte.
    ChooseQuietly(w->Menu().save);
    EXPECT_EQ(ReadCfg().toStdString(),
              path.toStdString() + "\r\n my pic \r\n" + NumberLines({3, 2, 1, 3, 4, 5, 6, 9, 8, 7}));
}

TEST_F(SavedGame, RestoreKeepsTheScaleAndTheStatusSetting) {
    const QString path = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(TestPicture(500, 120).save(path, "PNG"));
    WriteCfg(path.toStdString() + "\r\nwide\r\n" + NumberLines({2, 2, 1, 3, 4}));
    driver::Desktop().screen = QSizeF(15360, 11520);
    driver::Choose(w->Menu().fitScreen);
    driver::Choose(w->Menu().showCount);

    ChooseQuietly(w->Menu().restore);
    driver::Desktop().screen = QSizeF(0, 0);
    EXPECT_FALSE(w->Layout().NormalScale());
    EXPECT_TRUE(w->Menu().fitScreen->Checked());
    EXPECT_TRUE(w->Menu().showCount->Checked());
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, " 2 pieces are out of place.");
    // Laid out for the restored picture at Fit Screen: the window as wide as
    // the screen allows (the picture 993.33 pixels at most), in proportion.
    EXPECT_NEAR(w->Layout().ScaleFactor(), (15360.0 - 460) / platform::PixelsToTwips(500), 1e-4);
    EXPECT_EQ(w->Board()->ScaleWidth(), platform::PixelsToTwips(993));
    EXPECT_EQ(w->Board()->ScaleHeight(), platform::PixelsToTwips(238));
}

TEST_F(SavedGame, RestoreShowsTransparentPartsWhite) {
    QImage picture(120, 90, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 0, 0, 0));  // fully transparent, with red hidden behind
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 60; ++x) picture.setPixel(x, y, qRgba(0, 0, 255, 255));
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(picture.save(path, "PNG"));
    WriteCfg(path.toStdString() + "\r\nicon\r\n" + NumberLines({2, 2, 1, 4, 3}));

    ChooseQuietly(w->Menu().restore);
    EXPECT_EQ(w->Picture().Image().pixelColor(10, 10), QColor(0, 0, 255));
    EXPECT_EQ(w->Picture().Image().pixelColor(100, 10), QColor(Qt::white));
}

TEST_F(SavedGame, RestoreReadsFilesFromTheWindowsVersion) {
    // A name written in the one-byte Windows code page reads as Latin-1; the
    // picture is found under this system's UTF-8 name.
    const QString path = dir.filePath(QStringLiteral("B\u00e4r.png"));
    ASSERT_TRUE(TestPicture(200, 150).save(path, "PNG"));
    const QByteArray latin1Path = path.toLatin1();
    WriteCfg(latin1Path.toStdString() + "\r\nB\xE4r\r\n" + NumberLines({2, 4, 3, 2, 1}));

    ChooseQuietly(w->Menu().restore);
    EXPECT_EQ(QString::fromStdString(w->Game().PicturePath()), path);
    EXPECT_EQ(QString::fromStdString(w->Game().PictureName()), QStringLiteral("B\u00e4r"));
    EXPECT_TRUE(w->Caption().contains(QStringLiteral(" - B\u00e4r - 2 x 2 - ")));

    ChooseQuietly(w->Menu().save);  // and is saved back in UTF-8
    EXPECT_EQ(ReadCfg(), path.toUtf8() + "\r\nB\xC3\xA4r\r\n" + " 2 \r\n 4 \r\n 3 \r\n 2 \r\n 1 \r\n");
}

TEST_F(SavedGame, RestoringASolvedBoardAsksTheFirstQuestion) {
    driver::Choose(w->Menu().showCount);
    WriteCfg(StartupPath() + "\r\nSquirrel\r\n" + NumberLines({3, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const int beeps = driver::Desktop().chimes;

    ChooseQuietly(w->Menu().restore);
    EXPECT_TRUE(w->QuestionBar()->Visible());
    EXPECT_FALSE(w->ProgressLine()->Visible());
    EXPECT_EQ(w->QuestionBar()->PanelAt(0).Text, QString::fromStdString(game::AnotherPuzzleQuestion));
    EXPECT_EQ(w->BackColor(), QColor(Qt::black));
    EXPECT_EQ(driver::Desktop().chimes, beeps + 1);
    EXPECT_EQ(w->Game().OutOfPlace(), 0);
    EXPECT_TRUE(w->Menu().unscrambled->Checked());
    EXPECT_FALSE(w->Menu().scrambled->Checked());
    EXPECT_FALSE(w->Game().HasSelection());
}

TEST_F(SavedGame, RestoreOfAFileItCannotUseChangesNothing) {
    const QString notAPicture = dir.filePath(QStringLiteral("notes.jpg"));
    {
        QFile f(notAPicture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("these are words, not a picture\n");
    }
    const std::string head = StartupPath() + "\r\nSquirrel\r\n";
    struct Case {
        const char* why;
        std::optional<std::string> file;  // nothing: no file at all
    };
    const Case cases[] = {
        {"no file", std::nullopt},
        {"an empty file", ""},
        {"truncated", head + NumberLines({2, 3, 1, 4})},
        {"1 piece per side", head + NumberLines({1, 1})},
        {"13 pieces per side", head + NumberLines({13, 1})},
        {"a repeated piece", head + NumberLines({2, 3, 1, 3, 2})},
        {"a piece out of range", head + NumberLines({2, 3, 1, 5, 2})},
        {"not a number", head + " 2 \r\n 3 \r\n 1 \r\n four \r\n 2 \r\n"},
        {"a picture that is not there", dir.filePath("gone.jpg").toStdString() + "\r\ngone\r\n" +
                                            NumberLines({2, 3, 1, 4, 2})},
        {"a picture that is not a picture",
         notAPicture.toStdString() + "\r\nnotes\r\n" + NumberLines({2, 3, 1, 4, 2})},
    };

    driver::Choose(w->Menu().piecesPerSide[5]);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        QFile::remove(Cfg());
        if (c.file) WriteCfg(*c.file);
        const QByteArray before = ReadCfg();
        const Snapshot game = Take(*w);

        const Message m = ChooseAndAnswer(w->Menu().restore);
        EXPECT_EQ(m.text, RestoreFailed);
        EXPECT_EQ(m.caption, QString::fromStdString(game::ProgramTitle));
        ExpectSame(Take(*w), game);
        EXPECT_EQ(ReadCfg(), before);
    }

    // A folder where the file should be.
    QFile::remove(Cfg());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Jigsaw.cfg")));
    EXPECT_EQ(ChooseAndAnswer(w->Menu().restore).text, RestoreFailed);
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Jigsaw.cfg")));

    // A failure keeps nothing open: the next Restore of a good file works.
    WriteCfg(head + NumberLines({2, 3, 1, 4, 2}));
    ChooseQuietly(w->Menu().restore);
    EXPECT_EQ(w->Game().Pieces().PieceInCell(), (std::vector<int>{2, 0, 3, 1}));
}

// Lets this process write only the first few bytes of any file; a write beyond
// fails with an error instead of ending the process. Undone at the end of scope.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, old_.rlim_max};
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(SavedGame, ASaveThatFailsKeepsTheEarlierGame) {
    ChooseQuietly(w->Menu().save);
    const QByteArray earlier = ReadCfg();
    ASSERT_FALSE(earlier.isEmpty());
    driver::Choose(w->Menu().piecesPerSide[7]);

    {
        // The disk fills up part of the way through the new file.
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.ok());
        const Message m = ChooseAndAnswer(w->Menu().save);
        EXPECT_EQ(m.text, SaveFailed);
        EXPECT_EQ(m.caption, QString::fromStdString(game::ProgramTitle));
    }
    EXPECT_EQ(ReadCfg(), earlier);
    EXPECT_EQ(FilesInFolder(), QStringList{"Jigsaw.cfg"});  // the unfinished file is gone

    // The folder cannot take a file of that name.
    QFile::remove(Cfg());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Jigsaw.cfg")));
    EXPECT_EQ(ChooseAndAnswer(w->Menu().save).text, SaveFailed);
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Jigsaw.cfg")));

    // The next Save writes the file normally.
    ChooseQuietly(w->Menu().save);
    EXPECT_TRUE(ReadCfg().contains("\r\nSquirrel\r\n 7 \r\n"));
    EXPECT_EQ(ReadCfg().count("\r\n"), 3 + 49);
}

TEST_F(SavedGame, ASaveKilledWhileWritingKeepsTheEarlierGame) {
    driver::Choose(w->Menu().piecesPerSide[3]);
    ChooseQuietly(w->Menu().save);
    const QByteArray earlier = ReadCfg();
    const Snapshot game = Take(*w);

    // Another run of the game, in the same folder, dies in the middle of its Save.
    const std::string folder = dir.path().toStdString();
    const char* argv[] = {INTERRUPTED_SAVE_HELPER, folder.c_str(), "40", nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the helper exited with " << WEXITSTATUS(status);
    ASSERT_EQ(WTERMSIG(status), SIGXFSZ);

    // The system ended it on a write past the first 40 bytes of the new file;
    // the file in place is still the earlier one, whole.
    EXPECT_EQ(ReadCfg(), earlier);

    driver::Choose(w->Menu().piecesPerSide[8]);
    ChooseQuietly(w->Menu().restore);
    ExpectSame(Take(*w), game);
}

}  // namespace

// A saved game whose picture has since been cut short or damaged: Restore
// fails with its message and changes nothing, as for a file that is no picture.
TEST_F(SavedGame, RestoreOfADamagedPictureChangesNothing) {
    driver::Choose(w->Menu().piecesPerSide[3]);
    for (const fixtures::Damaged& d : fixtures::DamagedPictures()) {
        SCOPED_TRACE(d.what);
        const QString picture = dir.filePath(d.name);
        {
            QFile f(picture);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(d.bytes);
        }
        WriteCfg(picture.toStdString() + "\r\nDamaged\r\n" + NumberLines({2, 3, 1, 4, 2}));
        const Snapshot game = Take(*w);
        EXPECT_EQ(ChooseAndAnswer(w->Menu().restore).text, RestoreFailed);
        ExpectSame(Take(*w), game);
    }
}
