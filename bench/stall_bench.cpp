// The window's longest stall: while each slow action runs on a large picture,
// a 10 ms heartbeat timer on the window's thread, and the longest gap between
// two beats (a beat late by the whole decode when the decode blocks the
// window). Each row also gives the whole action's time, from the command until
// the new board is painted.
//
// The pictures: the 6000 x 4000 photograph as JPEG, PNG and WebP, and a
// 12,000 x 8,000 panorama as JPEG. The actions: Load Picture at Fit Screen and
// at Normal, a paste of PNG data, Restore, and Print to a print server (rows
// that need one skip unless CUPS_SERVER names it; bench/measure.sh starts the
// tests' own private server).
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "BenchGame.h"
#include "files/LoadPictureCommand.h"
#include "files/PastedPicture.h"
#include "files/PictureOffer.h"
#include "files/PrintCommand.h"
#include "platform/BackgroundWork.h"
#include "fixtures/PictureFixtures.h"

namespace {

enum class Kind { Jpeg, Png, Webp, Panorama };

const char* Format(Kind kind) {
    switch (kind) {
        case Kind::Png: return "PNG";
        case Kind::Webp: return "WEBP";
        default: return "JPEG";
    }
}

// The picture's file, written once.
const QString& PictureFile(Kind kind) {
    static QTemporaryDir folder;
    static std::map<Kind, QString> files;
    auto found = files.find(kind);
    if (found != files.end()) return found->second;
    const QString path = folder.filePath(QStringLiteral("picture-%1.%2").arg(int(kind)).arg(
        QString::fromLatin1(Format(kind)).toLower()));
    const QImage picture = kind == Kind::Panorama ? fixtures::WavyPhotograph(12000, 8000, 60, 9) : bench::Photograph();
    QImageWriter writer(path, Format(kind));
    writer.setQuality(90);
    writer.write(picture);  // should it fail, the rows report that the picture did not load
    return files.emplace(kind, path).first->second;
}

// The photograph as PNG data, twice over with one pixel apart.
std::array<QByteArray, 2> TwoPngs() {
    std::array<QByteArray, 2> pngs;
    QImage photograph = bench::Photograph();
    for (QByteArray& png : pngs) {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photograph.save(&buffer, "PNG");
        photograph.setPixel(0, 0, ~photograph.pixel(0, 0));
    }
    return pngs;
}

// The heartbeat: beats every 10 ms on the window's thread while an action
// runs, and keeps the longest gap between two.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
    }
    void Start() {
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start(10);
    }
    // The longest gap, in ms, counting the time since the last beat.
    double Stop() {
        longest_ = std::max(longest_, clock_.nsecsElapsed() - last_);
        timer_.stop();
        return double(longest_) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0, longest_ = 0;
};

// Turns the event loop until `done`, then until the window is painted.
template <typename Done>
bool TurnUntil(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 120000) return false;
        // Sleeps until the next event (a heartbeat at the latest), as the
        // program's own event loop does.
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    bench::Settle();
    return true;
}

// Puts a small picture back in play between runs, so that each run reads the
// large one again, as a player's first load of it does.
void PutSmallPictureInPlay(window::JigsawWindow& w) {
    static const QImage small = bench::Photograph().scaled(400, 274);
    w.Picture().Replace(small);
    w.Game().UsePicture("small", "small.jpg");
    bench::Settle();
}

// Runs the action once an iteration, after `prepare` (outside the clock): it
// is started by `start` (false: it did not start), goes on until `ended`, and
// must leave `ok` true. Reports the longest stall of all iterations and the
// median time of the whole action.
struct Action {
    std::function<void()> prepare = [] {};
    std::function<bool()> start;
    std::function<bool()> ended = [] { return true; };
    std::function<bool()> ok = [] { return true; };
};
void MeasureStalls(benchmark::State& state, const Action& action) {
    Heartbeat heartbeat;
    std::vector<double> stalls, whole;
    for (auto _ : state) {
        action.prepare();
        QElapsedTimer clock;
        clock.start();
        heartbeat.Start();
        if (!action.start() || !TurnUntil(action.ended) || !action.ok()) {
            state.SkipWithError("the action did not do what it should");
            break;
        }
        stalls.push_back(heartbeat.Stop());
        whole.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    if (stalls.empty()) return;
    state.counters["longest_stall_ms"] = *std::max_element(stalls.begin(), stalls.end());
    std::sort(whole.begin(), whole.end());
    state.counters["action_ms"] = whole[whole.size() / 2];
}

// The new picture is in play.
std::function<bool()> NewPictureInPlay(const window::JigsawWindow& w) {
    return [&w] { return w.Game().PictureName() != "small"; };
}

void BM_StallLoadPicture(benchmark::State& state, Kind kind, bool normalScale) {
    auto& w = normalScale ? bench::LoadedGameAtNormal() : bench::LoadedGame();
    const QString& file = PictureFile(kind);
    bool done = false, dealt = false;
    MeasureStalls(state, {[&] { PutSmallPictureInPlay(w); },
                          [&] {
                              done = dealt = false;
                              w.StartWithPicture(file, [&](bool d) {
                                  dealt = d;
                                  done = true;
                              });
                              return true;
                          },
                          [&] { return done; }, [&] { return dealt; }});
}

// The yardstick: the same load as the game did it before, read and put in
// play on the window's thread in one go.
void BM_StallLoadPictureInline(benchmark::State& state, Kind kind, bool normalScale) {
    auto& w = normalScale ? bench::LoadedGameAtNormal() : bench::LoadedGame();
    platform::BackgroundWork unused;
    files::LoadPictureCommand load(&w, w.Game(), w.Picture(), unused);
    const QString& file = PictureFile(kind);
    MeasureStalls(state, {[&] { PutSmallPictureInPlay(w); },
                          [&] {
                              std::optional<files::PictureRead> read = files::LoadPictureCommand::Read(file);
                              if (read) load.Use(*std::exchange(read, std::nullopt));
                              return true;
                          },
                          [] { return true; }, NewPictureInPlay(w)});
}

// The paste as the game did it before: the data checked and kept, then read
// and put in play, all on the window's thread.
void BM_StallPastePngInline(benchmark::State& state) {
    auto& w = bench::LoadedGame();
    platform::BackgroundWork unused;
    files::LoadPictureCommand load(&w, w.Game(), w.Picture(), unused);
    files::PastedPictures pasted;
    const std::array<QByteArray, 2> pngs = TwoPngs();
    QTemporaryDir dataFolder;
    int copy = 0;
    MeasureStalls(state, {[&] { PutSmallPictureInPlay(w); },
                          [&] {
                              files::PictureOffer offer;
                              // Not the data pasted last, so that each paste is kept anew.
                              offer.encoded = pngs[std::size_t(++copy % 2)];
                              const std::optional<files::KeptPicture> kept =
                                  pasted.Keep(offer, dataFolder.path(), QDateTime::currentDateTime());
                              // Read again from the file, as the game did then.
                              std::optional<files::PictureRead> read;
                              if (kept) read = files::LoadPictureCommand::Read(kept->file);
                              if (read) load.Use(*std::exchange(read, std::nullopt));
                              return true;
                          },
                          [] { return true; }, NewPictureInPlay(w)});
}

void BM_StallPastePng(benchmark::State& state) {
    auto& w = bench::LoadedGame();
    const std::array<QByteArray, 2> pngs = TwoPngs();
    QTemporaryDir dataFolder;  // where pasted pictures are kept
    bench::Desktop().dataFolder = dataFolder.path();
    int copy = 0;
    MeasureStalls(state, {[&] {
                              PutSmallPictureInPlay(w);
                              // Not the data pasted last, so that each paste is kept anew.
                              auto* mime = new QMimeData;
                              mime->setData(QStringLiteral("image/png"), pngs[std::size_t(++copy % 2)]);
                              QGuiApplication::clipboard()->setMimeData(mime);
                              QApplication::processEvents();
                          },
                          [&] {
                              w.Menu().pastePicture->Action()->trigger();
                              return true;
                          },
                          [&] { return !w.ReadingPicture(); }, NewPictureInPlay(w)});
    bench::Desktop().dataFolder.clear();
}

void BM_StallRestore(benchmark::State& state, Kind kind) {
    auto& w = bench::LoadedGame();
    QTemporaryDir folder;  // where Jigsaw.cfg is kept
    bench::Desktop().folder = folder.path();
    if (!bench::LoadPictureFile(w, PictureFile(kind))) state.SkipWithError("the picture did not load");
    w.Menu().save->Action()->trigger();
    MeasureStalls(state, {[&] { PutSmallPictureInPlay(w); },
                          [&] {
                              w.Menu().restore->Action()->trigger();
                              return true;
                          },
                          [&] { return !w.ReadingPicture(); }, NewPictureInPlay(w)});
    bench::Desktop().folder.clear();
}

void BM_StallPrint(benchmark::State& state) {
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER")) {
        state.SkipWithError("no private print server (CUPS_SERVER)");
        return;
    }
    auto& w = bench::LoadedGame();
    if (!bench::LoadPictureFile(w, PictureFile(Kind::Jpeg))) state.SkipWithError("the picture did not load");
    MeasureStalls(state, {[] {},
                          [&] {
                              w.Menu().print->Action()->trigger();
                              return w.Printing().Waiting();
                          },
                          [&] { return !w.Printing().Waiting(); }});
}

}  // namespace

#define STALL_ROWS(name, kind)                                                                               \
    BENCHMARK_CAPTURE(BM_StallLoadPicture, name##_fit_screen, kind, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5); \
    BENCHMARK_CAPTURE(BM_StallLoadPicture, name##_normal, kind, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);      \
    BENCHMARK_CAPTURE(BM_StallLoadPictureInline, name##_fit_screen, kind, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5); \
    BENCHMARK_CAPTURE(BM_StallLoadPictureInline, name##_normal, kind, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);      \
    BENCHMARK_CAPTURE(BM_StallRestore, name, kind)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)
STALL_ROWS(jpeg, Kind::Jpeg);
STALL_ROWS(png, Kind::Png);
STALL_ROWS(webp, Kind::Webp);
STALL_ROWS(panorama, Kind::Panorama);
BENCHMARK(BM_StallPastePng)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_StallPastePngInline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_StallPrint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
