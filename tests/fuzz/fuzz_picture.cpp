// Feeds arbitrary bytes to the picture reader: every kind it knows (bitmaps with
// and without run-length coding, GIF, JPEG, icons and cursors, WMF and EMF
// drawings, HEIC and AVIF photographs, and what else the image readers take). Whatever the bytes, it must
// give a picture within the size limits or nothing, and never crash or hang.
// Metafiles are converted here in-process as well (the game runs the converter
// in a process of its own, which a fuzzer would not look into), and the
// converter's output drawn as the game draws it.
#include <QBuffer>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "files/Metafile.h"
#include "files/PictureFile.h"
#include "files/rules/PictureCompleteness.h"
#include "files/rules/PictureKind.h"
#include "metafile/MetafileToSvg.h"

namespace {
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

// libemf2svg ends fontconfig (FcFini) after drawing a text, while Qt here
// still holds fontconfig's caches, and fontconfig's own assertion then aborts
// the process. That fault is known and is why the game converts drawings in a
// process of its own, one per drawing; here, where the converters share the
// process with Qt, fontconfig is simply never ended, so that the fuzzer goes on
// to find what else the libraries get wrong.
extern "C" void FcFini(void) {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);  // the decoders' complaints about bad input
    static QGuiApplication app(*argc, *argv);
    return 0;
}

namespace {
void CheckPicture(const std::optional<QImage>& picture) {
    if (!picture) return;
    if (!files::WithinPictureLimits(picture->width(), picture->height())) std::abort();
    const QImage plain = files::OverWhite(*picture);
    if (plain.size() != picture->size() || plain.hasAlphaChannel()) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const files::PictureKind kind = files::SniffPictureKind({data, std::min(size, files::SniffLength)});
    if (kind == files::PictureKind::PlaceableWmf || kind == files::PictureKind::PlainWmf ||
        kind == files::PictureKind::Emf) {
        // What the game hands the converter: files within the cap whose data
        // does not run out early.
        if (bytes.size() > files::MaxMetafileBytes || !files::PictureDataComplete({data, size})) return 0;
        const std::string svg = metafile::ConvertMetafile({data, size});
        CheckPicture(files::DrawConvertedMetafile(
            kind, QByteArray::fromRawData(svg.data(), static_cast<qsizetype>(svg.size()))));
        return 0;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CheckPicture(files::DecodePicture(buffer));
    return 0;
}
