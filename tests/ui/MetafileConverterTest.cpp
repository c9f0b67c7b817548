// The metafile converter runs in a process of its own: whatever goes wrong
// there (a crash, an abort, a hang, a limit, output that is no drawing) costs
// the one picture, the game's process never loads the converters' libraries,
// and no process is left behind.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>

#include "files/Metafile.h"
#include "files/rules/PictureKind.h"
#include "platform/ConfinedProcess.h"
#include "support/Driver.h"

namespace {

QString Converter(const char* way) {
    return QStringLiteral(MISBEHAVING_CONVERTERS "/converter_") + QString::fromLatin1(way);
}

// The processes this one has started that run `program` (or any program) and
// are still there, waited for or not (a zombie is listed until it is waited
// for). Other tests' games in this process keep a converter of their own
// started ahead, which a test of one converter does not count.
QStringList ChildProcesses(const QString& program = {}) {
    QStringList children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly))
            children += QString::fromLatin1(list.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    if (program.isEmpty()) return children;
    const QString wanted = QFileInfo(program).canonicalFilePath();
    QStringList running;
    for (const QString& child : children) {
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(child)).symLinkTarget();
        // (A zombie has no program left to show: it is counted.)
        if (exe == wanted || exe.isEmpty()) running << child;
    }
    return running;
}

QByteArray OwnMappings() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll();
}

bool IsMetafile(const QByteArray& file) {
    const files::PictureKind kind = files::SniffPictureKind(
        {reinterpret_cast<const std::uint8_t*>(file.constData()),
         std::min<std::size_t>(static_cast<std::size_t>(file.size()), files::SniffLength)});
    return kind == files::PictureKind::PlaceableWmf || kind == files::PictureKind::PlainWmf ||
           kind == files::PictureKind::Emf;
}

}  // namespace

// Each way a converter can go wrong, stopped by its limit (small ones here, so
// that the test is quick), gives no picture, within the time the limit allows,
// and leaves no process behind. A converter that behaves gives its drawing.
TEST(MetafileConverter, EveryWayItGoesWrongGivesNoPictureAndLeavesNoProcess) {
    platform::ProcessLimits limits;
    limits.wallTime = std::chrono::milliseconds(2000);
    limits.cpuSeconds = 1;
    limits.addressSpaceBytes = qint64(256) << 20;
    limits.outputBytes = qint64(8) << 20;
    struct Way {
        const char* way;
        const char* stoppedBy;
        bool drawn;
    };
    const Way ways[] = {
        {"drawing", "nothing: it behaves", true},
        {"abort", "its own abort", false},
        {"hang", "the wall-clock limit", false},
        {"spin", "the CPU limit", false},
        {"hog", "the address-space limit", false},
        {"flood", "the output limit", false},
        {"garbage", "its output, which is no drawing", false},
        {"silent", "its exit status", false},
    };
    const QByteArray emf = QByteArray(files::MaxMetafileBytes / 64, 'x');  // input it must take in
    for (const Way& w : ways) {
        SCOPED_TRACE(w.way);
        platform::ProcessLimits these = limits;
        // The CPU limit must be what stops a spin, not the wall clock.
        if (std::string(w.way) == "spin") these.wallTime = std::chrono::milliseconds(20000);
#ifdef JIGSAW_SANITIZED
        // The sanitizers need the address space the limit would deny.
        if (std::string(w.way) == "hog") continue;
#endif
        QElapsedTimer clock;
        clock.start();
        const auto check = [&](const std::optional<QByteArray>& output, const char* how) {
            SCOPED_TRACE(how);
            const std::optional<QImage> picture =
                output ? files::DrawConvertedMetafile(files::PictureKind::Emf, *output) : std::nullopt;
            EXPECT_LT(clock.elapsed(), 6000) << "stopped by " << w.stoppedBy;
            EXPECT_EQ(picture.has_value(), w.drawn) << "stopped by " << w.stoppedBy;
            if (picture) {
                EXPECT_EQ(picture->size(), QSize(40, 20));
            }
        };
        const QString converter = Converter(w.way);
        check(platform::RunConfined(converter, emf, these), "started for its input");
        EXPECT_TRUE(ChildProcesses(converter).isEmpty()) << ChildProcesses().join(' ').toStdString();
        {
            // The same limits hold for a process started ahead of its input,
            // and the one still waiting is ended with its program.
            platform::ConfinedProgram program(Converter(w.way), these);
            clock.start();
            check(program.Run(emf), "the first run");
            EXPECT_EQ(ChildProcesses(converter).size(), 1) << "the next one waits";
            clock.start();
            check(program.Run(emf), "started ahead");
        }
        EXPECT_TRUE(ChildProcesses(converter).isEmpty()) << ChildProcesses().join(' ').toStdString();
    }
    // A converter that is not there at all.
    EXPECT_FALSE(platform::RunConfined(Converter("missing"), "x", limits));
    EXPECT_FALSE(platform::ConfinedProgram(Converter("missing"), limits).Run("x"));
    for (const Way& w : ways) EXPECT_TRUE(ChildProcesses(Converter(w.way)).isEmpty()) << w.way;
}

// A process started ahead that is gone when its input comes (killed from
// outside while the player was choosing) is replaced, and the drawing is read.
TEST(MetafileConverter, AProcessStartedAheadThatDiedIsReplaced) {
    const QString converter = Converter("drawing");
    platform::ConfinedProgram program(converter);
    ASSERT_TRUE(program.Run("x"));
    const QStringList waiting = ChildProcesses(converter);
    ASSERT_EQ(waiting.size(), 1);
    ASSERT_EQ(kill(waiting.front().toInt(), SIGKILL), 0);
    const auto gone = [&waiting] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(waiting.front()));
        return stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
    };
    QElapsedTimer clock;
    clock.start();
    while (!gone() && clock.elapsed() < 10000) QThread::msleep(5);
    ASSERT_TRUE(gone());
    const std::optional<QByteArray> output = program.Run("x");
    ASSERT_TRUE(output);
    EXPECT_TRUE(files::DrawConvertedMetafile(files::PictureKind::Emf, *output));
    EXPECT_EQ(ChildProcesses(converter).size(), 1);
    EXPECT_NE(ChildProcesses(converter), waiting);
}

// One game: the metafile that once aborted the game from inside the EMF
// converter, then every metafile among the picture fuzz target's kept seeds,
// loaded one after another through Load Picture. Each is shown or refused with
// the game as it was; the game's process has mapped neither converter library
// and has no process left over.
TEST(MetafileConverter, TheKeptMetafilesOneAfterAnotherInOneGame) {
    QStringList paths{QStringLiteral(PICTURE_CORPUS "/emf-text-fontconfig-abort.emf")};
    const QDir corpus(QStringLiteral(PICTURE_CORPUS));
    for (const QString& name : corpus.entryList(QDir::Files, QDir::Name)) {
        QFile file(corpus.filePath(name));
        if (name != QFileInfo(paths.front()).fileName() && file.open(QIODevice::ReadOnly) &&
            IsMetafile(file.read(files::SniffLength)))
            paths << file.fileName();
    }
    ASSERT_GT(paths.size(), 30);

    auto w = driver::OpenGame();
    int shown = 0;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const std::string pathBefore = w->Game().PicturePath();
        const QImage pictureBefore = w->Picture().Image();
        driver::PickInDialog(path);
        const QString message = driver::ChooseAnsweringMessages(w->Menu().loadPicture);
        if (w->Game().PicturePath() == path.toStdString()) {
            ++shown;
            EXPECT_FALSE(w->Picture().Image().isNull());
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        } else {
            EXPECT_TRUE(message.contains(QStringLiteral("could not be opened"))) << message.toStdString();
            EXPECT_EQ(w->Game().PicturePath(), pathBefore);
            EXPECT_EQ(w->Picture().Image(), pictureBefore);
        }
    }
    // Most kept seeds are damaged files the fuzzer found; the whole drawings
    // among them are shown (ten of the 44 today).
    EXPECT_GE(shown, 8);
    const QByteArray maps = OwnMappings();
    for (const char* library : {"libwmf", "libemf2svg", "libuemf"}) EXPECT_FALSE(maps.contains(library)) << library;
    // What is left is the converter started ahead for the next drawing,
    // waiting for it.
    const QStringList children = ChildProcesses(QCoreApplication::applicationDirPath() +
                                                QStringLiteral("/jigsaw-metafile-converter"));
    ASSERT_LE(children.size(), 1) << children.join(' ').toStdString();
    for (const QString& child : children) {
        const auto state = [&child] {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
            return stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        };
        // (It may still be starting.)
        QElapsedTimer clock;
        clock.start();
        while (!state().contains("(jigsaw-metafile) S ") && clock.elapsed() < 10000) QThread::msleep(10);
        EXPECT_TRUE(state().contains("(jigsaw-metafile) S ")) << state().toStdString();
    }
}
