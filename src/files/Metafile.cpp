#include "files/Metafile.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

// libuemf, under libemf2svg: checks that a record's own counts and offsets stay
// inside the record.
extern "C" int U_emf_record_safe(const char* record);

namespace files {
namespace {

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
        options.function = wmf_svg_function;
        const unsigned long flags =
            WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None) api_ = nullptr;
    }
    ~WmfApi() {
        if (api_) wmf_api_destroy(api_);
    }
    WmfApi(const WmfApi&) = delete;
    WmfApi& operator=(const WmfApi&) = delete;
    wmfAPI* get() const { return api_; }

private:
    wmfAPI* api_ = nullptr;
};

std::optional<Drawing> WmfToSvg(const QByteArray& file) {
    WmfApi api;
    wmfAPI* API = api.get();
    if (!API) return std::nullopt;
    // libwmf reads but does not write the buffer; it merely takes it unconst.
    QByteArray copy = file;
    if (wmf_mem_open(API, reinterpret_cast<unsigned char*>(copy.data()), copy.size()) != wmf_E_None)
        return std::nullopt;
    wmfD_Rect bbox;
    if (wmf_scan(API, 0, &bbox) != wmf_E_None) return std::nullopt;
    unsigned int width = 0, height = 0;
    // libwmf measures placeable drawings in points, plain ones in their own units.
    constexpr double PointsPerInch = 72.0;
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(file.constData()),
                      static_cast<std::size_t>(file.size()));
    if (const std::optional<WmfFrame> frame = PlaceableWmfFrame(bytes)) {
        // The picture is the header's frame, whatever part of it is drawn on.
        const double inches_w = double(frame->right - frame->left) / frame->unitsPerInch;
        const double inches_h = double(frame->bottom - frame->top) / frame->unitsPerInch;
        const double w = std::round(inches_w * ScreenDpi), h = std::round(inches_h * ScreenDpi);
        if (!WithinPictureLimits(static_cast<std::int64_t>(std::max(1.0, w)),
                                 static_cast<std::int64_t>(std::max(1.0, h))))
            return std::nullopt;
        width = static_cast<unsigned>(std::max(1.0, w));
        height = static_cast<unsigned>(std::max(1.0, h));
        bbox.TL.x = 0;
        bbox.TL.y = 0;
        bbox.BR.x = static_cast<float>(inches_w * PointsPerInch);
        bbox.BR.y = static_cast<float>(inches_h * PointsPerInch);
    } else if (const std::optional<WmfWindow> window = PlainWmfWindow(bytes)) {
        // The window the drawing sets up, a unit to a pixel.
        if (!WithinPictureLimits(window->width, window->height)) return std::nullopt;
        width = static_cast<unsigned>(window->width);
        height = static_cast<unsigned>(window->height);
        bbox.TL.x = static_cast<float>(window->x);
        bbox.TL.y = static_cast<float>(window->y);
        bbox.BR.x = static_cast<float>(window->x + window->width);
        bbox.BR.y = static_cast<float>(window->y + window->height);
    } else {
        // No frame and no window: the part of the plane that is drawn on.
        if (wmf_display_size(API, &width, &height, ScreenDpi, ScreenDpi) != wmf_E_None)
            return std::nullopt;
        if (!WithinPictureLimits(width, height)) return std::nullopt;
    }

    wmf_svg_t* ddata = WMF_SVG_GetData(API);
    ddata->out = wmf_stream_create(API, nullptr);
    if (!ddata->out) return std::nullopt;
    static char description[] = "Jigsaw picture";
    ddata->Description = description;
    ddata->bbox = bbox;
    ddata->width = width;
    ddata->height = height;
    ddata->flags |= WMF_SVG_INLINE_IMAGES;
    const wmf_error_t played = wmf_play(API, 0, &bbox);
    char* text = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(API, ddata->out, &text, &length);
    if (played != wmf_E_None || !text) return std::nullopt;
    Drawing d{{static_cast<int>(width), static_cast<int>(height)},
              QByteArray(text, static_cast<qsizetype>(length))};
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
    for (const ByteRange& r : *records)
        if (!U_emf_record_safe(file.constData() + r.offset)) return std::nullopt;
    generatorOptions options{};
    static char noNamespace[] = "";
    options.nameSpace = noNamespace;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = size->width;
    options.imgHeight = size->height;
    QByteArray copy = file;  // read only, but taken unconst
    char* text = nullptr;
    std::size_t length = 0;
    const int ok = emf2svg(copy.data(), static_cast<std::size_t>(copy.size()), &text, &length,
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
