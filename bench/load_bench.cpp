// Loading: Load Picture of a 6000 x 4000 JPEG until the new board is painted,
// against decoding the same file alone with Qt's reader; and the peak memory of
// each, measured in processes of their own.
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchGame.h"

namespace {

// Each load starts from a game holding a picture of the built-in one's size, as
// the first load of a photograph does.
void BM_LoadPicture(benchmark::State& state) {
    auto& w = bench::LoadedGame();
    const QImage small = bench::Photograph().scaled(400, 274);  // what the game held before
    for (auto _ : state) {
        state.PauseTiming();
        w.Picture().Replace(small);
        w.Game().UsePicture("small", "small.jpg");
        bench::Settle();
        state.ResumeTiming();
        if (!bench::LoadPictureFile(w, bench::PhotographFile()))
            state.SkipWithError("the photograph did not load");
        bench::Settle();  // the new board painted on the screen
    }
}
BENCHMARK(BM_LoadPicture)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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

// Peak memory: jigsaw_load_memory, once decoding the file alone and once loading
// it into a game, each reports how far its resident memory rose above what it
// held just before. Both are set against the decoded picture's own bytes.
struct Peak {
    double before = 0, peak = 0;  // kB
};

Peak Measure(const char* mode) {
    QProcess process;
    process.start(QStringLiteral(JIGSAW_LOAD_MEMORY_PROGRAM),
                  {QString::fromLatin1(mode), bench::PhotographFile()});
    process.waitForFinished(120000);
    const QStringList fields = QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char(' '));
    if (fields.size() < 2) return {};
    return {fields[0].toDouble(), fields[1].toDouble()};
}

void BM_PeakMemory(benchmark::State& state) {
    const double pictureKb = 6000.0 * 4000.0 * 4 / 1024;
    Peak decode, load;
    for (auto _ : state) {
        decode = Measure("decode");
        load = Measure("load");
    }
    if (load.peak == 0 || decode.peak == 0) state.SkipWithError("jigsaw_load_memory gave nothing");
    state.counters["picture_MB"] = pictureKb / 1024;
    state.counters["decode_peak_MB"] = decode.peak / 1024;
    state.counters["decode_rise_x"] = (decode.peak - decode.before) / pictureKb;
    state.counters["load_peak_MB"] = load.peak / 1024;
    state.counters["load_rise_x"] = (load.peak - load.before) / pictureKb;
}
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
