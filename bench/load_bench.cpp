// Loading: Load Picture of a 6000 x 4000 JPEG until the new board is painted,
// at Fit Screen and at Normal scale, against decoding the same file alone with
// Qt's reader; and the peak memory of each, measured in processes of their own.
#include <QImageReader>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <utility>
#include <QProcess>
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "platform/LargeImage.h"
#include "support/PaintCounter.h"

namespace {

// Each load starts from a game holding a picture of the built-in one's size, as
// the first load of a photograph does.
void BM_LoadPicture(benchmark::State& state, bool normalScale) {
    auto& w = normalScale ? bench::LoadedGameAtNormal() : bench::LoadedGame();
    const QImage small = bench::Photograph().scaled(400, 274);  // what the game held before
    qint64 painted = 0, board = 1;
    for (auto _ : state) {
        state.PauseTiming();
        w.Picture().Replace(small);
        w.Game().UsePicture("small", "small.jpg");
        bench::Settle();
        const driver::PaintCounter counter(w.Board());
        state.ResumeTiming();
        if (!bench::LoadPictureFile(w, bench::PhotographFile()))
            state.SkipWithError("the photograph did not load");
        bench::Settle();  // the new board painted on the window
        painted += counter.pixels;
        board = counter.InnerPixels();
    }
    // How many times over the board's pixels were repainted in a load (1: once).
    state.counters["board_painted_x"] = double(painted) / double(state.iterations()) / double(board);
    state.counters["normal"] = w.Layout().NormalScale();
}
BENCHMARK_CAPTURE(BM_LoadPicture, fit_screen, false)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_LoadPicture, normal, true)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The yardstick: Qt's reader decoding the same file, nothing else.
void BM_DecodeJpeg(benchmark::State& state) {
    const QString& file = bench::PhotographFile();
    for (auto _ : state) {
        QImageReader reader(file);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// For the record, beside the yardstick: the same decode into memory backed by
// huge pages (platform::NewLargeImage), as the game decodes a large picture.
void BM_DecodeJpegIntoLargeImage(benchmark::State& state) {
    const QString& file = bench::PhotographFile();
    for (auto _ : state) {
        QImageReader reader(file);
        QImage image = platform::NewLargeImage(reader.size(), reader.imageFormat());
        reader.read(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_DecodeJpegIntoLargeImage)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Beside the yardstick, for Normal scale: the least any program does to show
// the photograph at its own size, Qt's reader decoding it and a plain widget of
// its size painting it with one drawImage, until the window is painted. Like
// the game's window at Normal, the window is new to that size each time (its
// backing store allocated and written for the first time).
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QImage image) : image_(std::move(image)) { resize(image_.size()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

void BM_DecodeAndShowJpeg(benchmark::State& state) {
    const QString& file = bench::PhotographFile();
    for (auto _ : state) {
        QImageReader reader(file);
        auto window = std::make_unique<PictureWidget>(reader.read());
        window->show();
        bench::Settle();
        state.PauseTiming();
        window.reset();
        bench::Settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecodeAndShowJpeg)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Memory: jigsaw_load_memory, once decoding the file alone, once loading it into
// a game at Fit Screen and once at Normal, and once switching a game holding it
// from Fit Screen to Normal; each reports how far its resident memory rose above
// what it held just before, and how much it still holds at the end. Every
// figure is set against the decoded picture's own bytes; the growth of the
// window's backing store is set aside (rise_x), and also counted in (with_window_x).
struct Memory {
    double before = 0, peak = 0, after = 0, window = 0;  // kB
};

Memory Measure(const char* mode) {
    QProcess process;
    process.start(QStringLiteral(JIGSAW_LOAD_MEMORY_PROGRAM), {QString::fromLatin1(mode), bench::PhotographFile()});
    process.waitForFinished(120000);
    const QStringList fields = QString::fromLatin1(process.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    if (fields.size() < 4) return {};
    return {fields[0].toDouble(), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble()};
}

void BM_PeakMemory(benchmark::State& state) {
    const double pictureKb = 6000.0 * 4000.0 * 4 / 1024;
    Memory decode, fit, normal, toNormal;
    for (auto _ : state) {
        decode = Measure("decode");
        fit = Measure("fit");
        normal = Measure("normal");
        toNormal = Measure("switch");
    }
    for (const Memory* m : {&decode, &fit, &normal, &toNormal})
        if (m->peak == 0) state.SkipWithError("jigsaw_load_memory gave nothing");
    const auto rise = [&](const Memory& m) { return (m.peak - m.before - m.window) / pictureKb; };
    state.counters["picture_MB"] = pictureKb / 1024;
    state.counters["decode_rise_x"] = rise(decode);
    state.counters["fit_rise_x"] = rise(fit);
    state.counters["fit_with_window_x"] = (fit.peak - fit.before) / pictureKb;
    state.counters["fit_held_x"] = (fit.after - fit.before) / pictureKb;
    state.counters["normal_rise_x"] = rise(normal);
    state.counters["normal_with_window_x"] = (normal.peak - normal.before) / pictureKb;
    state.counters["normal_window_MB"] = normal.window / 1024;
    state.counters["switch_rise_x"] = rise(toNormal);
    state.counters["switch_with_window_x"] = (toNormal.peak - toNormal.before) / pictureKb;
    state.counters["fit_peak_MB"] = fit.peak / 1024;
    state.counters["normal_peak_MB"] = normal.peak / 1024;
}
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
