#include "files/Metafile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QStringDecoder>
#include <QSvgRenderer>

#include "platform/ConfinedProcess.h"

namespace files {
namespace {

// The metafile's own size and the same drawing as SVG.
struct Drawing {
    PixelSize size;
    QByteArray svg;
};

// The converter program: in the package's library folder, at the same place
// relative to the program whatever the prefix; beside the program in a build.
QString ConverterProgram() {
    const QDir folder(QCoreApplication::applicationDirPath());
    for (const char* path : {JIGSAW_CONVERTER_FROM_PROGRAM, JIGSAW_CONVERTER_NAME}) {
        const QFileInfo program(folder.filePath(QString::fromUtf8(path)));
        if (program.isFile() && program.isExecutable()) return program.absoluteFilePath();
    }
    return {};
}

// libwmf writes the letters of a text into the SVG as they stand in the file:
// in the file's 8-bit Windows code page and unescaped, so that an "&", a "<" or
// any letter beyond ASCII would make the SVG unreadable and the picture be
// refused. Each text (the content of a <text> element, which libwmf ends with
// `)"<newline><tab>>` and closes with `</text><newline>`) is written again,
// escaped and in UTF-8, its letters read in the Western code page, 1252.
QByteArray EscapeWmfTexts(const QByteArray& svg) {
    static const QByteArray open("<text "), contentStart(")\"\n\t>"), close("</text>\n");
    QStringDecoder windows1252("windows-1252");
    QByteArray out;
    qsizetype at = 0;
    for (;;) {
        const qsizetype element = svg.indexOf(open, at);
        if (element < 0) break;
        const qsizetype tagEnd = svg.indexOf(contentStart, element);
        if (tagEnd < 0) break;
        const qsizetype from = tagEnd + contentStart.size();
        const qsizetype to = svg.indexOf(close, from);
        if (to < 0) break;
        const QByteArray letters = svg.mid(from, to - from);
        const QString text = windows1252.isValid() ? windows1252.decode(letters) : QString::fromLatin1(letters);
        out += svg.mid(at, from - at);
        out += text.toHtmlEscaped().toUtf8();
        at = to;
    }
    out += svg.mid(at);
    return out;
}

// The converter's output: its first line, "JIGSAW-SVG <width> <height>", then
// the SVG. Nothing when it is not of that form or the size is beyond the limits.
std::optional<Drawing> ReadConverterOutput(PictureKind kind, const QByteArray& output) {
    const qsizetype lineEnd = output.indexOf('\n');
    if (lineEnd < 0 || lineEnd > 64) return std::nullopt;
    const QList<QByteArray> words = output.left(lineEnd).split(' ');
    if (words.size() != 3 || words[0] != ConverterOutputMark) return std::nullopt;
    bool wide = false, high = false;
    const int width = words[1].toInt(&wide), height = words[2].toInt(&high);
    if (!wide || !high || width <= 0 || height <= 0 || !WithinPictureLimits(width, height)) return std::nullopt;
    Drawing d{{width, height}, output.mid(lineEnd + 1)};
    if (kind == PictureKind::Emf) return d;
    // Texts first, so that no text can hold what the repairs below look for.
    d.svg = EscapeWmfTexts(d.svg);
    // Two more slips of libwmf's SVG writer. It leaves a polyline's fill unset,
    // and SVG fills what is left unset in black, though a polyline is never
    // filled.
    d.svg.replace("<polyline ", "<polyline fill=\"none\" ");
    // It halves the opacity of every fill while the background mode is
    // transparent, though that mode only leaves the gaps of hatches, dashed
    // lines and text see-through: a fill is always opaque.
    // (libwmf writes a fill's style first in the style attribute.)
    d.svg.replace("style=\"fill-opacity:0.5;", "style=\"fill-opacity:1.0;");
    return d;
}

std::optional<QImage> Render(const Drawing& d) {
    QSvgRenderer renderer(d.svg);
    if (!renderer.isValid()) return std::nullopt;
    QImage image(d.size.width, d.size.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, d.size.width, d.size.height));
    painter.end();
    return image;
}

}  // namespace

std::optional<QImage> DrawConvertedMetafile(PictureKind kind, const QByteArray& converterOutput) {
    const std::optional<Drawing> drawing = ReadConverterOutput(kind, converterOutput);
    if (!drawing) return std::nullopt;
    return Render(*drawing);
}

std::optional<QImage> RenderMetafile(PictureKind kind, const QByteArray& file) {
    if (file.size() > MaxMetafileBytes) return std::nullopt;
    if (kind != PictureKind::PlaceableWmf && kind != PictureKind::PlainWmf && kind != PictureKind::Emf)
        return std::nullopt;
    // One converter process for each drawing, the next one started ahead
    // while the player looks at this one (and ended with the game).
    static platform::ConfinedProgram converter(ConverterProgram());
    const std::optional<QByteArray> output = converter.Run(file);
    if (!output) return std::nullopt;
    return DrawConvertedMetafile(kind, *output);
}

}  // namespace files
