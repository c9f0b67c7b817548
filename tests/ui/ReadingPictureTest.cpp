#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <thread>

#include "files/BuiltInPicture.h"
#include "fixtures/PictureFixtures.h"
#include "support/Driver.h"
#include "support/GameSnapshot.h"
#include "support/KnownBoard.h"
#include "support/TestDesktop.h"

// A picture is read beside the window: the window keeps turning, and the game
// changes only once the picture is in play.
namespace {

// A picture file whose bytes come only when the test gives them: a named pipe,
// which the reading blocks on until then. The picture is being read for as
// long as the test likes, on any machine.
class SlowPicture {
public:
    SlowPicture(const QTemporaryDir& dir, QByteArray bytes)
        : path_(dir.filePath(QStringLiteral("slow.png"))), bytes_(std::move(bytes)) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path_).constData(), 0600), 0);
    }
    ~SlowPicture() {
        if (!writer_.joinable()) return;
        // A writer still waiting for someone to read is let through.
        const int reader = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (reader >= 0) ::close(reader);
    }
    const QString& Path() const { return path_; }

    // The bytes are written, from a thread of their own (the reading takes them
    // as they come), and the pipe closed.
    void Give() {
        if (writer_.joinable()) return;
        writer_ = std::thread([path = path_, bytes = bytes_] {
            QFile pipe(path);
            if (pipe.open(QIODevice::WriteOnly)) pipe.write(bytes);
        });
    }

private:
    QString path_;
    QByteArray bytes_;
    std::thread writer_;
};

// What the player sees of the game, but for the progress line, which says
// that a picture is being read.
struct Play {
    explicit Play(const window::JigsawWindow& w)
        : name(w.Game().PictureName()), board(w.Game().Pieces().PieceInCell()), picture(w.Picture().Image()),
          boardImage(driver::BoardImage(w)), dragging(w.Game().Dragging()), selection(w.Game().HasSelection()) {}
    bool operator==(const Play&) const = default;
    std::string name;
    std::vector<int> board;
    QImage picture, boardImage;
    bool dragging, selection;
};

}  // namespace

TEST(ReadingPicture, TheWindowKeepsTurningWhileAPhotographIsReadAndTheGameChangesOnlyOnceItIsInPlay) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("camera.jpg"));
    ASSERT_TRUE(fixtures::WavyPhotograph(6000, 4000, 40, 7).save(path, "JPEG", 90));
    auto w = driver::OpenGame();
    const Play before(*w);

    QElapsedTimer clock;
    qint64 lastBeat = 0, longestGap = 0;
    int beatsWhileReading = 0;
    bool changedEarly = false, busyPointerShown = false;
    QString statusWhileReading;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - lastBeat);
        lastBeat = now;
        if (!w->ReadingPicture()) return;
        ++beatsWhileReading;
        changedEarly |= !(Play(*w) == before);
        statusWhileReading = w->ProgressLine()->PanelAt(0).Text;
        busyPointerShown |= QGuiApplication::overrideCursor() &&
                            QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
    });

    bool dealt = false;
    qint64 readFor = -1;
    clock.start();
    heartbeat.start(10);
    w->StartWithPicture(path, [&](bool d) {
        dealt = d;
        readFor = clock.elapsed();
    });
    EXPECT_TRUE(w->ReadingPicture());
    EXPECT_FALSE(w->Menu().loadPicture->Enabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return readFor >= 0; }, 120000));
    heartbeat.stop();

    EXPECT_TRUE(dealt);
    EXPECT_FALSE(changedEarly) << "the game changed before the picture was in play";
    EXPECT_GT(beatsWhileReading, 2);
    EXPECT_EQ(statusWhileReading, "Reading the picture\u2026");
    // The reading alone, not putting the picture in play, takes the time; the
    // window's longest stall is a fraction of it even on a loaded machine.
    EXPECT_LT(longestGap, readFor / 2) << "longest gap " << longestGap << " ms, read in " << readFor << " ms";
    if (readFor > 400) {
        EXPECT_TRUE(busyPointerShown);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer stayed";

    EXPECT_EQ(w->Game().PictureName(), "camera");
    EXPECT_EQ(w->Picture().Image().size(), QSize(6000, 4000));
    EXPECT_EQ(w->ProgressLine()->PanelAt(0).Text, "Here's your puzzle to solve!");
    EXPECT_TRUE(w->Menu().loadPicture->Enabled());
}

TEST(ReadingPicture, WhileAPictureIsReadTheBoardTakesNoInputAndNoSecondPictureComesIn) {
    QTemporaryDir dir;
    SlowPicture slow(dir, fixtures::WrittenByQt("png", 120, 90));
    const QString other = driver::WriteFile(dir, QStringLiteral("other.png"), fixtures::WrittenByQt("png", 50, 40));
    auto w = driver::OpenGame();
    driver::SetBoard(*w, {1, 0, 2, 3, 4, 5, 6, 8, 7});
    const Play before(*w);

    bool dealt = false;
    w->StartWithPicture(slow.Path(), [&](bool d) { dealt = d; });
    ASSERT_TRUE(w->ReadingPicture());

    // Presses, a drag and keys on the board.
    driver::Press(*w, w->Board(), driver::CellCentre(*w, 0));
    driver::MoveTo(*w, w->Board(), driver::CellCentre(*w, 1));
    driver::Release(*w, w->Board(), driver::CellCentre(*w, 1));
    driver::Click(*w, w->Board(), driver::CellCentre(*w, 7), Qt::RightButton, Qt::ShiftModifier);
    w->Board()->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(w->Board(), key);
    QApplication::processEvents();
    EXPECT_TRUE(Play(*w) == before) << "the board took input while a picture was read";

    // The commands that would change the picture or the board are greyed;
    // the others, and the menus themselves, still answer.
    const window::Menus& m = w->Menu();
    for (platform::MenuItem* item : {m.loadPicture, m.pastePicture, m.restore, m.scrambled, m.unscrambled,
                                     m.normalScale, m.fitScreen, m.undo, m.redo, m.piecesPerSide[4]})
        EXPECT_FALSE(item->Enabled()) << item->Caption().toStdString();
    for (platform::MenuItem* item : {m.save, m.print, m.exit, m.wholePicture, m.showCount})
        EXPECT_TRUE(item->Enabled()) << item->Caption().toStdString();
    m.showCount->Action()->trigger();  // a setting changes nothing of the board
    m.showCount->Action()->trigger();

    // A second picture, dropped or pasted, is refused: the first one counts.
    auto files = driver::FilesData({other});
    QDragEnterEvent enter(QPoint(50, 80), Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w->windowHandle(), &enter);
    EXPECT_FALSE(enter.isAccepted()) << "a drop was offered while a picture was read";
    driver::PutOnClipboard(driver::FilesData({other}));
    QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(Play(*w) == before);
    EXPECT_TRUE(w->ReadingPicture());

    slow.Give();
    driver::WaitWhileReading();
    EXPECT_TRUE(dealt);
    EXPECT_EQ(w->Game().PictureName(), "slow");
    EXPECT_EQ(w->Picture().Image().size(), QSize(120, 90));
    EXPECT_FALSE(w->Game().Dragging());
    EXPECT_TRUE(w->Menu().loadPicture->Enabled());
    EXPECT_TRUE(w->Menu().normalScale->Enabled());
    driver::EmptyClipboard();
}

TEST(ReadingPicture, APictureThatFailsChangesNothing) {
    QTemporaryDir dir;
    SlowPicture slow(dir, "Dear Grandma, thank you for the puzzle.");
    auto w = driver::OpenGame();
    const driver::GameSnapshot before(*w);
    bool done = false, dealt = true;
    w->StartWithPicture(slow.Path(), [&](bool d) {
        dealt = d;
        done = true;
    });
    slow.Give();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 60000));
    EXPECT_FALSE(dealt);
    EXPECT_TRUE(driver::GameSnapshot(*w) == before) << "a picture that failed changed the game";
    EXPECT_TRUE(w->Menu().loadPicture->Enabled());
}

TEST(ReadingPicture, TheGameEndedDuringAReadEndsCleanly) {
    QTemporaryDir dir;
    SlowPicture slow(dir, fixtures::WrittenByQt("png", 120, 90));
    auto w = driver::OpenGame();
    const int endsBefore = driver::Desktop().ends;
    bool told = false;
    w->StartWithPicture(slow.Path(), [&](bool) { told = true; });
    ASSERT_TRUE(w->ReadingPicture());
    w->Menu().exit->Action()->trigger();  // as closing the window does, Qt's last window gone
    QApplication::processEvents();
    EXPECT_EQ(driver::Desktop().ends, endsBefore + 1) << "the program did not end";
    EXPECT_FALSE(w->isVisible());
    // The program's end takes the window down while the picture is still on
    // its way; what the reading brings is dropped.
    slow.Give();
    w.reset();
    QApplication::processEvents();
    EXPECT_FALSE(told);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
