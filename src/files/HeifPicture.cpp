/*
 * Decodes a HEIF file held in memory into a QImage through libheif functions looked up at run
 * time. The function table is filled once and shared by later calls; decoding then goes from
 * context to primary image handle to decoded image, with the size checked before and after the
 * pixels are produced. Every failure ends in an empty result, and the smart pointers release
 * whatever was acquired by then.
 */
#include "files/HeifPicture.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

#include "files/rules/PictureKind.h"
#include "platform/LibraryOnDemand.h"

namespace files {
namespace {

// libheif's functions, from the library opened at the first HEIF file (see
// LibraryOnDemand): it brings the HEVC and AV1 decoders with it, which a
// game that never meets such a file need not load.
struct Heif {
    Heif() {
        // Static, so the library object outlives this constructor, whose pointers lead into it.
        static platform::LibraryOnDemand library("heif", 1);
        contextAlloc = library.Find<decltype(heif_context_alloc)>("heif_context_alloc");
        contextFree = library.Find<decltype(heif_context_free)>("heif_context_free");
        sizeLimit = library.Find<decltype(heif_context_set_maximum_image_size_limit)>(
            "heif_context_set_maximum_image_size_limit");
        readFromMemory = library.Find<decltype(heif_context_read_from_memory_without_copy)>(
            "heif_context_read_from_memory_without_copy");
        primaryHandle = library.Find<decltype(heif_context_get_primary_image_handle)>(
            "heif_context_get_primary_image_handle");
        handleRelease = library.Find<decltype(heif_image_handle_release)>("heif_image_handle_release");
        handleWidth = library.Find<decltype(heif_image_handle_get_width)>("heif_image_handle_get_width");
        handleHeight = library.Find<decltype(heif_image_handle_get_height)>("heif_image_handle_get_height");
        hasAlpha = library.Find<decltype(heif_image_handle_has_alpha_channel)>(
            "heif_image_handle_has_alpha_channel");
        optionsAlloc = library.Find<decltype(heif_decoding_options_alloc)>("heif_decoding_options_alloc");
        optionsFree = library.Find<decltype(heif_decoding_options_free)>("heif_decoding_options_free");
        decode = library.Find<decltype(heif_decode_image)>("heif_decode_image");
        imageWidth = library.Find<decltype(heif_image_get_width)>("heif_image_get_width");
        imageHeight = library.Find<decltype(heif_image_get_height)>("heif_image_get_height");
        plane = library.Find<decltype(heif_image_get_plane_readonly)>("heif_image_get_plane_readonly");
        imageRelease = library.Find<decltype(heif_image_release)>("heif_image_release");
    }
    // Must hold before any pointer is called, since one missing function makes the whole table
    // unusable. A function added to the table has to be tested here too.
    bool Complete() const {
        return contextAlloc && contextFree && sizeLimit && readFromMemory && primaryHandle && handleRelease &&
               handleWidth && handleHeight && hasAlpha && optionsAlloc && optionsFree && decode && imageWidth &&
               imageHeight && plane && imageRelease;
    }

    // decltype takes each signature from libheif's header without calling the function, so the
    // compiler checks calls through these pointers while the program needs no link to the library.
    decltype(heif_context_alloc)* contextAlloc;
    decltype(heif_context_free)* contextFree;
    decltype(heif_context_set_maximum_image_size_limit)* sizeLimit;
    decltype(heif_context_read_from_memory_without_copy)* readFromMemory;
    decltype(heif_context_get_primary_image_handle)* primaryHandle;
    decltype(heif_image_handle_release)* handleRelease;
    decltype(heif_image_handle_get_width)* handleWidth;
    decltype(heif_image_handle_get_height)* handleHeight;
    decltype(heif_image_handle_has_alpha_channel)* hasAlpha;
    decltype(heif_decoding_options_alloc)* optionsAlloc;
    decltype(heif_decoding_options_free)* optionsFree;
    decltype(heif_decode_image)* decode;
    decltype(heif_image_get_width)* imageWidth;
    decltype(heif_image_get_height)* imageHeight;
    decltype(heif_image_get_plane_readonly)* plane;
    decltype(heif_image_release)* imageRelease;
};

// The local static is built on the first call, and C++ guarantees that this happens once even if
// several threads arrive together. A failed lookup is kept as well and not tried again.
const Heif& Library() {
    static const Heif heif;
    return heif;
}

}  // namespace

std::optional<QImage> DecodeHeif(const QByteArray& file) {
    const Heif& h = Library();
    if (!h.Complete()) return std::nullopt;

    // Declared before the handle and the image, so it is destroyed after them. The deleters come
    // from the loaded table, and unique_ptr skips them for a null pointer.
    const std::unique_ptr<heif_context, decltype(h.contextFree)> context(h.contextAlloc(), h.contextFree);
    if (!context) return std::nullopt;
    // No side may claim more than the game takes; the area is checked below.
    h.sizeLimit(context.get(), static_cast<int>(MaxPictureSide));
    // The context reads straight from the QByteArray's memory, so the file's bytes must stay alive
    // and unchanged until the context is freed; the caller's reference covers the whole call.
    if (h.readFromMemory(context.get(), file.constData(), static_cast<std::size_t>(file.size()), nullptr).code !=
        heif_error_Ok)
        return std::nullopt;
    heif_image_handle* rawHandle = nullptr;
    if (h.primaryHandle(context.get(), &rawHandle).code != heif_error_Ok || !rawHandle) return std::nullopt;
    const std::unique_ptr<heif_image_handle, decltype(h.handleRelease)> handle(rawHandle, h.handleRelease);
    // The size as shown, turned as the file says.
    if (!WithinPictureLimits(h.handleWidth(handle.get()), h.handleHeight(handle.get()))) return std::nullopt;

    // This one flag decides the chroma asked of libheif, the QImage format and the bytes per
    // pixel; the three must agree or the row copy misreads the pixels.
    const bool alpha = h.hasAlpha(handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, decltype(h.optionsFree)> options(h.optionsAlloc(), h.optionsFree);
    if (!options) return std::nullopt;
    options->convert_hdr_to_8bit = 1;  // a phone's 10-bit picture, shown on an 8-bit screen
    options->strict_decoding = 1;      // a damaged file is refused, not patched up
    heif_image* rawImage = nullptr;
    const heif_error decoded =
        h.decode(handle.get(), &rawImage, heif_colorspace_RGB,
                 alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
    // Takes ownership before the error is looked at, so an image handed back along with an error
    // is released too.
    const std::unique_ptr<const heif_image, decltype(h.imageRelease)> image(rawImage, h.imageRelease);
    if (decoded.code != heif_error_Ok || !image) return std::nullopt;

    const int width = h.imageWidth(image.get(), heif_channel_interleaved);
    const int height = h.imageHeight(image.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t* pixels = h.plane(image.get(), heif_channel_interleaved, &stride);
    // The decoded image's own size is checked again, because the allocation and the copy below
    // rely on it and not on the size the handle reported.
    if (!pixels || !WithinPictureLimits(width, height)) return std::nullopt;
    const QImage::Format format = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    QImage picture(width, height, format);
    if (picture.isNull()) return std::nullopt;
    // Counts pixel bytes only, without row padding: 101 pixels take 303 bytes as RGB and 404 as
    // RGBA.
    const auto rowBytes = static_cast<std::size_t>(width) * (alpha ? 4 : 3);
    // Rows are copied one at a time because the two sides may pad them differently: QImage aligns
    // each row to 4 bytes, so 303 bytes occupy 304, while libheif reports its own stride. Widening
    // y to ptrdiff_t keeps the offset from overflowing int in a large picture.
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), pixels + static_cast<std::ptrdiff_t>(y) * stride, rowBytes);
    // The picture owns its copy of the pixels, so it stays valid when the libheif image is
    // released on return.
    return picture;
}

}  // namespace files
