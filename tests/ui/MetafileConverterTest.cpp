// The metafile converter runs in a process of its own: whatever goes wrong
// there (a crash, an abort, a hang, a limit, output that is no drawing) costs
// the one picture, the game's process never loads the converters' libraries,
// and no process is left behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "files/Metafile.h"
#include "files/rules/PictureKind.h"
#include "platform/ConfinedProcess.h"
#include "support/Driver.h"

namespace {

QString Converter(const char* way) {
    return QStringLiteral(MISBEHAVING_CONVERTERS "/converter_") + QString::fromLatin1(way);
}

// The processes this one has started that are still there, waited for or not
// (a zombie is listed until it is waited for).
QStringList ChildProcesses() {
    QStringList children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (list.open(QIODevice::ReadOnly))
            children += QString::fromLatin1(list.readAll()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return children;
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
        const std::optional<QByteArray> output = platform::RunConfined(Converter(w.way), emf, these);
        const std::optional<QImage> picture =
            output ? files::DrawConvertedMetafile(files::PictureKind::Emf, *output) : std::nullopt;
        EXPECT_LT(clock.elapsed(), 6000) << "stopped by " << w.stoppedBy;
        EXPECT_EQ(picture.has_value(), w.drawn) << "stopped by " << w.stoppedBy;
        if (picture) {
            EXPECT_EQ(picture->size(), QSize(40, 20));
        }
        EXPECT_TRUE(ChildProcesses().isEmpty()) << ChildProcesses().join(' ').toStdString();
    }
    // A converter that is not there at all.
    EXPECT_FALSE(platform::RunConfined(Converter("missing"), "x", limits));
    EXPECT_TRUE(ChildProcesses().isEmpty());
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
    EXPECT_TRUE(ChildProcesses().isEmpty()) << ChildProcesses().join(' ').toStdString();
}
