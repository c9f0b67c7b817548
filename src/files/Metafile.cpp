#include "files/Metafile.h"

#include <QPainter>
#include <QStringDecoder>
#include <QSvgRenderer>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include "files/rules/EmfOpenFigures.h"
#include "files/rules/WmfPlayback.h"
#include "platform/LibraryOnDemand.h"

// libuemf, under libemf2svg: checks that a record's own counts and offsets stay
// inside the record.
extern "C" int U_emf_record_safe(const char* record);

namespace files {
namespace {

// The converters' functions, from their libraries opened at the first metafile
// (see LibraryOnDemand). Each is complete or not used at all: without its
// library such a picture is refused like any other that cannot be read.
struct Libwmf {
    Libwmf() {
        static platform::LibraryOnDemand library("wmf-0.2", 7);  // with libwmflite, which it needs
        apiCreate = library.Find<decltype(wmf_api_create)>("wmf_api_create");
        apiDestroy = library.Find<decltype(wmf_api_destroy)>("wmf_api_destroy");
        svgFunction = library.Find<decltype(wmf_svg_function)>("wmf_svg_function");
        memOpen = library.Find<decltype(wmf_mem_open)>("wmf_mem_open");
        scan = library.Find<decltype(wmf_scan)>("wmf_scan");
        displaySize = library.Find<decltype(wmf_display_size)>("wmf_display_size");
        streamCreate = library.Find<decltype(wmf_stream_create)>("wmf_stream_create");
        streamDestroy = library.Find<decltype(wmf_stream_destroy)>("wmf_stream_destroy");
        play = library.Find<decltype(wmf_play)>("wmf_play");
    }
    bool Complete() const {
        return apiCreate && apiDestroy && svgFunction && memOpen && scan && displaySize && streamCreate &&
               streamDestroy && play;
    }

    decltype(wmf_api_create)* apiCreate;
    decltype(wmf_api_destroy)* apiDestroy;
    decltype(wmf_svg_function)* svgFunction;
    decltype(wmf_mem_open)* memOpen;
    decltype(wmf_scan)* scan;
    decltype(wmf_display_size)* displaySize;
    decltype(wmf_stream_create)* streamCreate;
    decltype(wmf_stream_destroy)* streamDestroy;
    decltype(wmf_play)* play;
};

const Libwmf& Wmf() {
    static const Libwmf functions;
    return functions;
}

struct Libemf2svg {
    Libemf2svg() {
        static platform::LibraryOnDemand library("emf2svg", 1);  // with libuemf, which it needs
        convert = library.Find<decltype(emf2svg)>("emf2svg");
        recordSafe = library.Find<decltype(U_emf_record_safe)>("U_emf_record_safe");
    }
    bool Complete() const { return convert && recordSafe; }

    decltype(emf2svg)* convert;
    decltype(U_emf_record_safe)* recordSafe;
};

const Libemf2svg& Emf() {
    static const Libemf2svg functions;
    return functions;
}

// The metafile's own size and the same drawing as SVG.
struct Drawing {
    PixelSize size;
    QByteArray svg;
};

constexpr double ScreenDpi = 96.0;

// libwmf keeps everything it allocates with the API handle; this releases it on
// every way out.
class WmfApi {
public:
    WmfApi() {
        wmfAPI_Options options;
        std::memset(&options, 0, sizeof options);
        options.function = Wmf().svgFunction;
        const unsigned long flags =
            WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (Wmf().apiCreate(&api_, flags, &options) != wmf_E_None) api_ = nullptr;
    }
    ~WmfApi() {
        if (api_) Wmf().apiDestroy(api_);
    }
    WmfApi(const WmfApi&) = delete;
    WmfApi& operator=(const WmfApi&) = delete;
    wmfAPI* get() const { return api_; }

private:
    wmfAPI* api_ = nullptr;
};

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

std::optional<Drawing> WmfToSvg(const QByteArray& file) {
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(file.constData()),
                      static_cast<std::size_t>(file.size()));
    // A file whose records run past its end, or stop before their end record,
    // is damaged: libwmf would draw whatever part it could read.
    if (!WmfRecords(bytes)) return std::nullopt;
    std::optional<WmfPlayback> playback = PrepareWmfPlayback(bytes);
    if (!playback && SniffPictureKind(bytes) == PictureKind::PlaceableWmf) return std::nullopt;

    const Libwmf& wmf = Wmf();
    if (!wmf.Complete()) return std::nullopt;
    WmfApi api;
    wmfAPI* API = api.get();
    if (!API) return std::nullopt;
    // The file as libwmf gets it, its header telling the truth about its sizes.
    // (libwmf reads but does not write it; it merely takes it unconst.)
    std::vector<std::uint8_t> toPlay =
        playback ? std::move(playback->file) : std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    if (!playback && !SetWmfHeaderSizes(toPlay)) return std::nullopt;
    if (wmf.memOpen(API, toPlay.data(), static_cast<long>(toPlay.size())) != wmf_E_None)
        return std::nullopt;
    wmfD_Rect bbox;
    if (wmf.scan(API, 0, &bbox) != wmf_E_None) return std::nullopt;
    unsigned int width = 0, height = 0;
    if (playback) {
        // The picture is the frame or window, whatever part of it is drawn on.
        width = static_cast<unsigned>(playback->size.width);
        height = static_cast<unsigned>(playback->size.height);
        bbox.TL.x = static_cast<float>(playback->left);
        bbox.TL.y = static_cast<float>(playback->top);
        bbox.BR.x = static_cast<float>(playback->right);
        bbox.BR.y = static_cast<float>(playback->bottom);
    } else {
        // A plain WMF with no window: the part of the plane that is drawn on.
        if (wmf.displaySize(API, &width, &height, ScreenDpi, ScreenDpi) != wmf_E_None)
            return std::nullopt;
        if (!WithinPictureLimits(width, height)) return std::nullopt;
    }

    wmf_svg_t* ddata = WMF_SVG_GetData(API);
    ddata->out = wmf.streamCreate(API, nullptr);
    if (!ddata->out) return std::nullopt;
    static char description[] = "Jigsaw picture";
    ddata->Description = description;
    ddata->bbox = bbox;
    ddata->width = width;
    ddata->height = height;
    ddata->flags |= WMF_SVG_INLINE_IMAGES;
    const wmf_error_t played = wmf.play(API, 0, &bbox);
    char* text = nullptr;
    unsigned long length = 0;
    wmf.streamDestroy(API, ddata->out, &text, &length);
    if (played != wmf_E_None || !text) return std::nullopt;
    Drawing d{{static_cast<int>(width), static_cast<int>(height)},
              QByteArray(text, static_cast<qsizetype>(length))};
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

std::optional<Drawing> EmfToSvg(const QByteArray& file) {
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(file.constData()),
                      static_cast<std::size_t>(file.size()));
    const std::optional<PixelSize> size = EmfFrameSize(bytes);
    if (!size) return std::nullopt;
    // The converter reads whatever the sizes in the file point at, so it gets
    // only files whose every record has been checked.
    const std::optional<std::vector<ByteRange>> records = EmfRecords(bytes);
    if (!records) return std::nullopt;
    const Libemf2svg& emf = Emf();
    if (!emf.Complete()) return std::nullopt;
    for (const ByteRange& r : *records)
        if (!emf.recordSafe(file.constData() + r.offset)) return std::nullopt;
    generatorOptions options{};
    static char noNamespace[] = "";
    options.nameSpace = noNamespace;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = size->width;
    options.imgHeight = size->height;
    // Open lines drawn as paths stay open (see KeepStrokedFiguresOpen).
    QByteArray copy;  // read only, but taken unconst
    if (const auto kept = KeepStrokedFiguresOpen(bytes, *records))
        copy = QByteArray(reinterpret_cast<const char*>(kept->data()), static_cast<qsizetype>(kept->size()));
    else
        copy = file;
    char* text = nullptr;
    std::size_t length = 0;
    const int ok = emf.convert(copy.data(), static_cast<std::size_t>(copy.size()), &text, &length,
                             &options);
    Drawing d{*size, QByteArray()};
    if (text) {
        d.svg = QByteArray(text, static_cast<qsizetype>(length));
        std::free(text);
    }
    if (!ok || d.svg.isEmpty()) return std::nullopt;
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

std::optional<QImage> RenderMetafile(PictureKind kind, const QByteArray& file) {
    if (file.size() > MaxMetafileBytes) return std::nullopt;
    std::optional<Drawing> drawing;
    switch (kind) {
        case PictureKind::PlaceableWmf:
        case PictureKind::PlainWmf: drawing = WmfToSvg(file); break;
        case PictureKind::Emf: drawing = EmfToSvg(file); break;
        default: return std::nullopt;
    }
    if (!drawing) return std::nullopt;
    return Render(*drawing);
}

}  // namespace files
