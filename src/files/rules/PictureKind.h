#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace files {

// What a picture file holds, told from its first bytes. Metafiles are drawings
// the image readers do not know; icons and cursors hold several images of which
// the game wants the largest; HEIF files (a phone's HEIC photographs, AVIF
// pictures) are decoded by libheif; everything else goes to the image readers
// as is.
enum class PictureKind { Other, IconOrCursor, PlaceableWmf, PlainWmf, Emf, Heif };

using Bytes = std::span<const std::uint8_t>;

// How many leading bytes SniffPictureKind needs to tell every kind apart.
constexpr std::size_t SniffLength = 64;

PictureKind SniffPictureKind(Bytes head);

// The largest picture a file may decode to. Larger ones are refused before any
// pixels are decoded, so that a small file cannot claim gigabytes of memory.
constexpr std::int64_t MaxPicturePixels = 100'000'000;
constexpr std::int64_t MaxPictureSide = 30'000;
bool WithinPictureLimits(std::int64_t width, std::int64_t height);

// The entry of an icon or cursor directory with the largest image (by area, then
// colour depth, then the first), from the sizes the directory declares; nothing
// when the directory is damaged or empty.
std::optional<int> LargestIconEntry(Bytes file);

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The screen a drawing with a physical size (a placeable WMF, an EMF) is
// measured for: its size in pixels is its size at this many dots per inch.
inline constexpr double ScreenDpi = 96.0;

// An enhanced metafile's own size on a 96-dpi screen: its picture frame, which
// the header gives in hundredths of a millimetre, rounded to whole pixels (at
// least one). Nothing when the header is damaged, the frame is empty or the
// picture would be larger than the limits allow.
std::optional<PixelSize> EmfFrameSize(Bytes file);

// The byte ranges of an enhanced metafile's records, when its structure holds
// together: the header's text and pixel format lie inside the header, every
// record is at least 8 bytes, a multiple of 4 and inside the file, and an end
// record closes the list. Nothing otherwise. (The EMF converter trusts these
// sizes, so it gets only files that pass.)
struct ByteRange {
    std::size_t offset = 0, size = 0;
};
std::optional<std::vector<ByteRange>> EmfRecords(Bytes file);

// Where a WMF's header begins: after the placeable header, when there is one.
std::size_t WmfHeaderStart(Bytes file);

// The byte ranges of a WMF's records (after its headers), when they hold
// together: every record is at least 3 words long and inside the file, and an
// end record closes the list. Nothing otherwise, as for a file cut short.
std::optional<std::vector<ByteRange>> WmfRecords(Bytes file);

// Whether a HEIF file's top-level boxes (file type, metadata, media data and
// any others) all lie whole in the file, one after another to its end, and its
// metadata box (which says where the picture's data lies) is among them. A
// file cut short fails; damage inside the coded picture is left to the decoder.
bool HeifBoxesComplete(Bytes file);

// The frame of a placeable WMF, from its header: the picture's rectangle in the
// drawing's own units and how many of those make an inch.
struct WmfFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
    int unitsPerInch = 0;
};
std::optional<WmfFrame> PlaceableWmfFrame(Bytes file);

// The window a plain WMF draws in (origin and extent, in its own units), from
// its first SetWindowOrg and SetWindowExt records; nothing when it sets no
// extent. Such a drawing has no physical size, so a unit counts as a pixel.
struct WmfWindow {
    int x = 0, y = 0, width = 0, height = 0;
};
std::optional<WmfWindow> PlainWmfWindow(Bytes file);

}  // namespace files
