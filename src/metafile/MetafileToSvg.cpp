#include "metafile/MetafileToSvg.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

#include "files/rules/EmfOpenFigures.h"
#include "files/rules/WmfPlayback.h"

// libuemf, under libemf2svg: checks that a record's own counts and offsets stay
// inside the record.
extern "C" int U_emf_record_safe(const char* record);

namespace metafile {
namespace {

using files::Bytes;
using files::PixelSize;

// The metafile's own size and the same drawing as SVG.
struct Drawing {
    PixelSize size;
    std::string svg;
};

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

// The file as libwmf gets it, its header telling the truth about its sizes:
// made ready for playback where the file has a frame or window, otherwise as
// it is. (libwmf reads but does not write it; it merely takes it unconst.)
std::optional<std::vector<std::uint8_t>> FileForLibwmf(Bytes bytes, std::optional<files::WmfPlayback>& playback) {
    if (playback) return std::move(playback->file);
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    if (!files::SetWmfHeaderSizes(file)) return std::nullopt;
    return file;
}

// The part of libwmf's drawing surface that is the picture, and its size in pixels.
struct WmfPictureArea {
    wmfD_Rect bbox;
    unsigned int width = 0, height = 0;
};

std::optional<WmfPictureArea> MeasurePicture(wmfAPI* API, const std::optional<files::WmfPlayback>& playback) {
    WmfPictureArea area;
    if (wmf_scan(API, 0, &area.bbox) != wmf_E_None) return std::nullopt;
    if (playback) {
        // The picture is the frame or window, whatever part of it is drawn on.
        area.width = static_cast<unsigned>(playback->size.width);
        area.height = static_cast<unsigned>(playback->size.height);
        area.bbox.TL.x = static_cast<float>(playback->left);
        area.bbox.TL.y = static_cast<float>(playback->top);
        area.bbox.BR.x = static_cast<float>(playback->right);
        area.bbox.BR.y = static_cast<float>(playback->bottom);
    } else {
        // A plain WMF with no window: the part of the plane that is drawn on.
        if (wmf_display_size(API, &area.width, &area.height, files::ScreenDpi, files::ScreenDpi) != wmf_E_None)
            return std::nullopt;
        if (!files::WithinPictureLimits(area.width, area.height)) return std::nullopt;
    }
    return area;
}

// Plays the opened file into libwmf's SVG device.
std::optional<std::string> PlayAsSvg(wmfAPI* API, WmfPictureArea& area) {
    wmf_svg_t* ddata = WMF_SVG_GetData(API);
    ddata->out = wmf_stream_create(API, nullptr);
    if (!ddata->out) return std::nullopt;
    static char description[] = "Jigsaw picture";
    ddata->Description = description;
    ddata->bbox = area.bbox;
    ddata->width = area.width;
    ddata->height = area.height;
    ddata->flags |= WMF_SVG_INLINE_IMAGES;
    const wmf_error_t played = wmf_play(API, 0, &area.bbox);
    char* text = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(API, ddata->out, &text, &length);
    if (played != wmf_E_None || !text) return std::nullopt;
    // (The text belongs to the API handle, which frees it.)
    return std::string(text, length);
}

std::optional<Drawing> WmfToSvg(Bytes bytes) {
    // A file whose records run past its end, or stop before their end record,
    // is damaged: libwmf would draw whatever part it could read.
    if (!files::WmfRecords(bytes)) return std::nullopt;
    std::optional<files::WmfPlayback> playback = files::PrepareWmfPlayback(bytes);
    if (!playback && files::SniffPictureKind(bytes) == files::PictureKind::PlaceableWmf) return std::nullopt;

    WmfApi api;
    wmfAPI* API = api.get();
    if (!API) return std::nullopt;
    std::optional<std::vector<std::uint8_t>> toPlay = FileForLibwmf(bytes, playback);
    if (!toPlay) return std::nullopt;
    if (wmf_mem_open(API, toPlay->data(), static_cast<long>(toPlay->size())) != wmf_E_None) return std::nullopt;
    std::optional<WmfPictureArea> area = MeasurePicture(API, playback);
    if (!area) return std::nullopt;
    std::optional<std::string> svg = PlayAsSvg(API, *area);
    if (!svg) return std::nullopt;
    return Drawing{{static_cast<int>(area->width), static_cast<int>(area->height)}, std::move(*svg)};
}

std::optional<Drawing> EmfToSvg(Bytes bytes) {
    const std::optional<PixelSize> size = files::EmfFrameSize(bytes);
    if (!size) return std::nullopt;
    // The converter reads whatever the sizes in the file point at, so it gets
    // only files whose every record has been checked.
    const std::optional<std::vector<files::ByteRange>> records = files::EmfRecords(bytes);
    if (!records) return std::nullopt;
    for (const files::ByteRange& r : *records)
        if (!U_emf_record_safe(reinterpret_cast<const char*>(bytes.data() + r.offset))) return std::nullopt;
    generatorOptions options{};
    static char noNamespace[] = "";
    options.nameSpace = noNamespace;
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = size->width;
    options.imgHeight = size->height;
    // Open lines drawn as paths stay open (see KeepStrokedFiguresOpen); the
    // converter reads the file only, but takes it unconst.
    std::vector<std::uint8_t> copy;
    if (auto kept = files::KeepStrokedFiguresOpen(bytes, *records))
        copy = std::move(*kept);
    else
        copy.assign(bytes.begin(), bytes.end());
    char* text = nullptr;
    std::size_t length = 0;
    const int ok = emf2svg(reinterpret_cast<char*>(copy.data()), copy.size(), &text, &length, &options);
    Drawing d{*size, std::string()};
    if (text) {
        d.svg.assign(text, length);
        std::free(text);
    }
    if (!ok || d.svg.empty()) return std::nullopt;
    return d;
}

}  // namespace

std::string ConvertMetafile(Bytes file) {
    std::optional<Drawing> drawing;
    switch (files::SniffPictureKind(file.first(std::min(file.size(), files::SniffLength)))) {
        case files::PictureKind::PlaceableWmf:
        case files::PictureKind::PlainWmf: drawing = WmfToSvg(file); break;
        case files::PictureKind::Emf: drawing = EmfToSvg(file); break;
        default: return {};
    }
    if (!drawing) return {};
    return std::string(files::ConverterOutputMark) + ' ' + std::to_string(drawing->size.width) + ' ' +
           std::to_string(drawing->size.height) + '\n' + drawing->svg;
}

}  // namespace metafile
