// Feeds arbitrary bytes to the picture reader: every kind it knows (bitmaps with
// and without run-length coding, GIF, JPEG, icons and cursors, WMF and EMF
// drawings, HEIC and AVIF photographs, and what else the image readers take). Whatever the bytes, it must
// give a picture within the size limits or nothing, and never crash or hang.
#include <QBuffer>
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>

#include "files/PictureFile.h"
#include "files/rules/PictureKind.h"

namespace {
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(Quiet);  // the decoders' complaints about bad input
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (const std::optional<QImage> picture = files::DecodePicture(buffer)) {
        if (!files::WithinPictureLimits(picture->width(), picture->height())) std::abort();
        const QImage plain = files::OverWhite(*picture);
        if (plain.size() != picture->size() || plain.hasAlphaChannel()) std::abort();
    }
    return 0;
}
