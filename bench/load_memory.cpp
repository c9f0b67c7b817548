// `jigsaw_load_memory decode|load FILE`: the peak memory of one picture load,
// in a process of its own. Prints two numbers, in kB: the resident memory just
// before, and the peak resident memory from then on.
//   decode  Qt's image reader decodes the file, nothing else.
//   load    a game at 12 x 12 pieces at Fit Screen (1920 x 1080) loads it with
//           the Load Picture command and paints the new board.
#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <cstring>

#include "BenchDesktop.h"
#include "files/LoadPictureCommand.h"
#include "game/Random.h"
#include "window/JigsawWindow.h"

namespace {

// A line of /proc/self/status, in kB.
long StatusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ').front().toLong();
    return -1;
}

// Starts the peak over from what is resident now (Linux: "5" to clear_refs).
void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = QString::fromLocal8Bit(argv[2]);
    long before = 0;
    if (std::strcmp(argv[1], "decode") == 0) {
        ResetPeak();
        before = StatusKb("VmRSS:");
        QImageReader reader(file);
        const QImage image = reader.read();
        if (image.isNull()) return 1;
    } else {
        bench::BenchDesktop desktop;
        game::Random deals;
        window::JigsawWindow w(desktop, deals);
        w.Menu().fitScreen->Action()->trigger();
        w.Game().ChoosePiecesPerSide(12);
        w.show();
        QApplication::processEvents();
        files::LoadPictureCommand load(&w, w.Game(), w.Picture());
        ResetPeak();
        before = StatusKb("VmRSS:");
        if (!load.UsePictureFile(file)) return 1;
        QApplication::processEvents();
    }
    std::printf("%ld %ld\n", before, StatusKb("VmHWM:"));
    return 0;
}
