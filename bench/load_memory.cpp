// `jigsaw_load_memory MODE FILE`: the memory one picture load takes, in a
// process of its own. Prints four numbers, in kB: the resident memory just
// before, the peak resident memory from then on, the resident memory once it
// is done, and how much the window's backing store grew meanwhile (the image
// the window system keeps of the whole window, which any program showing a
// window of that size holds).
//   decode  Qt's image reader decodes the file, nothing else.
//   fit     a game at 12 x 12 pieces at Fit Screen (1920 x 1080) loads it with
//           the Load Picture command and paints the new board.
//   normal  the same at Normal scale, on a screen big enough for the picture
//           at its own size (bench::BigScreen): the board as large as the
//           picture. (On a smaller screen such a picture opens at Fit Screen;
//           Normal is then reached by the switch below.)
//   switch  the game at Fit Screen loads it first; what is measured is then
//           the switch to Normal (Scale > Normal) and the board painted anew.
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QImageReader>
#include <cstdio>
#include <cstring>

#include "BenchGame.h"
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
// Load Picture's own path: read beside the window, then put in play.
bool LoadPicture(window::JigsawWindow& w, const QString& file) {
    bool done = false, dealt = false;
    w.StartWithPicture(file, [&](bool d) {
        dealt = d;
        done = true;
    });
    while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return dealt;
}

void ResetPeak() {
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// The window's backing store in kB: its device pixels at 4 bytes each.
long BackingStoreKb(QWidget& w) {
    const QBackingStore* store = w.backingStore();
    if (!store) return 0;
    const double ratio = w.devicePixelRatioF();
    return static_cast<long>(store->size().width() * ratio * store->size().height() * ratio * 4 / 1024);
}

void Settle() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* mode = argv[1];
    const QString file = QString::fromLocal8Bit(argv[2]);
    long before = 0, after = 0, grown = 0;
    if (std::strcmp(mode, "decode") == 0) {
        ResetPeak();
        before = StatusKb("VmRSS:");
        QImageReader reader(file);
        const QImage image = reader.read();
        if (image.isNull()) return 1;
        after = StatusKb("VmRSS:");
    } else {
        const bool normal = std::strcmp(mode, "normal") == 0;
        bench::BenchDesktop desktop;
        if (normal) desktop.screen = bench::BigScreen;
        game::Random deals;
        window::JigsawWindow w(desktop, deals);
        if (!normal) w.Menu().fitScreen->Action()->trigger();
        w.Game().ChoosePiecesPerSide(12);
        w.show();
        Settle();
        if (std::strcmp(mode, "switch") == 0) {
            if (!LoadPicture(w, file)) return 1;
            Settle();
            const long store = BackingStoreKb(w);
            ResetPeak();
            before = StatusKb("VmRSS:");
            w.Menu().normalScale->Action()->trigger();
            Settle();
            grown = BackingStoreKb(w) - store;
            if (!w.Layout().NormalScale()) return 1;
        } else {
            const long store = BackingStoreKb(w);
            ResetPeak();
            before = StatusKb("VmRSS:");
            if (!LoadPicture(w, file)) return 1;
            Settle();
            grown = BackingStoreKb(w) - store;
            // The scale the picture was meant to be shown at, or the figures are not what they say.
            if (w.Layout().NormalScale() != normal) return 1;
        }
        after = StatusKb("VmRSS:");
    }
    std::printf("%ld %ld %ld %ld\n", before, StatusKb("VmHWM:"), after, grown);
    return 0;
}
