// Drawings: reading a metafile made by a drawing program (the Inkscape and
// LibreOffice files of the tests' fixtures) as the game reads it, through its
// converter program in a process of its own, against converting the same file
// in this process with the same code (the yardstick: what reading it cost when
// the game loaded the converters' libraries itself). Wall-clock time, as the
// converter's work is done in another process.
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <thread>

#include "files/Metafile.h"
#include "files/PictureFile.h"
#include "metafile/MetafileToSvg.h"

namespace {

QString Drawing(const char* name) { return QStringLiteral(JIGSAW_DRAWINGS_DIR "/") + QString::fromLatin1(name); }

// Each drawing is opened as a player opens one: some time after the last (here
// 60 ms, while the clock is stopped), time in which the game has started the
// converter for it ahead. The first drawing of a game, with no converter
// started yet, is read before the clock starts.
void BM_ReadMetafileThroughConverter(benchmark::State& state, const char* name) {
    const QString path = Drawing(name);
    if (!files::ReadPictureFile(path)) state.SkipWithError("the drawing was not read");
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        state.ResumeTiming();
        const std::optional<QImage> picture = files::ReadPictureFile(path);
        if (!picture) state.SkipWithError("the drawing was not read");
        benchmark::DoNotOptimize(picture);
    }
}

void BM_ReadMetafileInProcess(benchmark::State& state, const char* name) {
    const QString path = Drawing(name);
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no drawing");
        const QByteArray bytes = file.readAll();
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
        const files::PictureKind kind = files::SniffPictureKind({data, files::SniffLength});
        const std::string svg = metafile::ConvertMetafile({data, static_cast<std::size_t>(bytes.size())});
        const std::optional<QImage> picture = files::DrawConvertedMetafile(
            kind, QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size())));
        if (!picture) state.SkipWithError("the drawing was not read");
        benchmark::DoNotOptimize(picture);
    }
}

#define JIGSAW_DRAWING_ROWS(capture, name)                                                       \
    BENCHMARK_CAPTURE(BM_ReadMetafileThroughConverter, capture, name)                            \
        ->Unit(benchmark::kMillisecond)                                                          \
        ->Iterations(20)                                                                         \
        ->UseRealTime();                                                                         \
    BENCHMARK_CAPTURE(BM_ReadMetafileInProcess, capture, name)->Unit(benchmark::kMillisecond)->UseRealTime()

JIGSAW_DRAWING_ROWS(inkscape_emf, "inkscape.emf");
JIGSAW_DRAWING_ROWS(inkscape_wmf, "inkscape.wmf");
JIGSAW_DRAWING_ROWS(libreoffice_emf, "libreoffice.emf");
JIGSAW_DRAWING_ROWS(libreoffice_wmf, "libreoffice.wmf");

}  // namespace
