#include "files/rules/PictureCompleteness.h"

#include <cstring>

namespace files {
namespace {

std::uint32_t U16(Bytes b, std::size_t at) { return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8)); }
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }
std::int64_t I32(Bytes b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
std::size_t BigEndian16(Bytes b, std::size_t at) { return static_cast<std::size_t>((b[at] << 8) | b[at + 1]); }

bool StartsWith(Bytes b, std::initializer_list<std::uint8_t> head) {
    if (b.size() < head.size()) return false;
    return std::equal(head.begin(), head.end(), b.begin());
}

// JPEG: markers are 0xFF and a code (any number of 0xFF may come before the
// code); all but a few are followed by a segment whose two-byte length counts
// itself. A start-of-scan segment is followed by compressed data, in which 0xFF
// is followed by 0 (a stuffed byte) or a restart code; the first other marker
// ends it.
bool JpegComplete(Bytes b) {
    constexpr std::uint8_t Mark = 0xFF, EndOfImage = 0xD9, StartOfScan = 0xDA;
    auto isRestart = [](std::uint8_t c) { return c >= 0xD0 && c <= 0xD7; };
    const std::size_t n = b.size();
    std::size_t at = 2;  // after the start-of-image marker
    for (;;) {
        // Stray bytes before a marker are skipped, as decoders skip them.
        while (at < n && b[at] != Mark) ++at;
        while (at < n && b[at] == Mark) ++at;
        if (at >= n) return false;
        const std::uint8_t code = b[at++];
        if (code == EndOfImage) return true;
        if (code == 0x00 || code == 0x01 || code == 0xD8 || isRestart(code)) continue;  // no segment
        if (at + 2 > n) return false;
        const std::size_t length = BigEndian16(b, at);
        if (length < 2 || length > n - at) return false;
        at += length;
        if (code != StartOfScan) continue;
        for (;;) {
            const void* mark = at < n ? std::memchr(b.data() + at, Mark, n - at) : nullptr;
            if (!mark) return false;
            at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(mark) - b.data());
            std::size_t next = at + 1;
            while (next < n && b[next] == Mark) ++next;
            if (next >= n) return false;
            if (b[next] == 0x00 || isRestart(b[next])) {
                at = next + 1;
                continue;
            }
            break;  // `at` is on the marker that ends the scan
        }
    }
}

// The run-length codes of a bitmap from `at`: pairs of a count and a colour,
// or 0 and an escape (end of line, end of bitmap, a move, or a literal run).
bool RunLengthComplete(Bytes b, std::size_t at, bool fourBits) {
    while (at + 2 <= b.size()) {
        const std::size_t count = b[at], second = b[at + 1];
        at += 2;
        if (count > 0) continue;
        if (second == 1) return true;  // end of bitmap
        if (second == 0) continue;     // end of line
        if (second == 2) {             // move by two bytes' worth
            at += 2;
            continue;
        }
        std::size_t bytes = fourBits ? (second + 1) / 2 : second;  // a literal run
        at += bytes + (bytes & 1);  // padded to a 16-bit boundary
    }
    return false;
}

// A bitmap: file header (14 bytes, the pixels' offset at 10), then the info
// header: the old 12-byte one, or one of 40 bytes or more.
bool BitmapComplete(Bytes b) {
    constexpr std::size_t FileHeader = 14;
    if (b.size() < FileHeader + 4) return false;
    const std::size_t infoSize = U32(b, FileHeader);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = 0;
    if (infoSize == 12 && b.size() >= FileHeader + 12) {
        width = U16(b, 18);
        height = U16(b, 20);
        bits = U16(b, 24);
    } else if (infoSize >= 40 && b.size() >= FileHeader + 40) {
        width = I32(b, 18);
        height = I32(b, 22);
        bits = U16(b, 28);
        compression = U32(b, 30);
    } else {
        return false;
    }
    height = height < 0 ? -height : height;  // rows stored top down
    // A bitmap beyond the limits is refused before it is decoded anyway.
    if (!WithinPictureLimits(width, height) || bits == 0 || bits > 64) return true;
    const std::size_t offset = U32(b, 10);
    const std::size_t pixels = offset >= FileHeader + infoSize ? offset : FileHeader + infoSize;
    if (pixels > b.size()) return false;
    constexpr std::uint32_t Plain = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6;
    switch (compression) {
        case Plain:
        case BitFields:
        case AlphaBitFields: {
            const auto rowBytes = static_cast<std::uint64_t>((width * bits + 31) / 32 * 4);
            return rowBytes * static_cast<std::uint64_t>(height) <= b.size() - pixels;
        }
        case Rle8: return RunLengthComplete(b, pixels, false);
        case Rle4: return RunLengthComplete(b, pixels, true);
        default: return true;  // JPEG or PNG inside: left to the decoder
    }
}

// GIF: header and screen (13 bytes), an optional colour table, then blocks:
// extensions (0x21) and images (0x2C), each ending in a chain of sub-blocks
// closed by an empty one.
bool GifFirstImageComplete(Bytes b) {
    const std::size_t n = b.size();
    if (n < 13) return false;
    auto tableSize = [](std::uint8_t flags) -> std::size_t {
        return (flags & 0x80) ? std::size_t{3} << ((flags & 7) + 1) : 0;
    };
    auto skipSubBlocks = [&](std::size_t& at) {
        for (;;) {
            if (at >= n) return false;
            const std::size_t length = b[at++];
            if (length == 0) return true;
            at += length;
        }
    };
    std::size_t at = 13 + tableSize(b[10]);
    for (;;) {
        if (at >= n) return false;
        const std::uint8_t block = b[at++];
        if (block == 0x21) {  // an extension: its label, then sub-blocks
            ++at;
            if (!skipSubBlocks(at)) return false;
        } else if (block == 0x2C) {  // an image: descriptor, colour table, code size, data
            if (at + 9 > n) return false;
            at += 9 + tableSize(b[at + 8]) + 1;
            return skipSubBlocks(at);
        } else {
            return false;  // the end, or something else, before any image
        }
    }
}

// The icon or cursor image the game takes: a PNG, or a bitmap without its file
// header (its height counting the colour rows and the transparency mask).
bool IconEntryComplete(Bytes b) {
    const std::optional<int> entry = LargestIconEntry(b);
    if (!entry) return false;
    const std::size_t at = 6 + 16 * static_cast<std::size_t>(*entry);
    const std::uint64_t declared = U32(b, at + 8), offset = U32(b, at + 12);
    if (offset >= b.size()) return false;
    const Bytes image = b.subspan(static_cast<std::size_t>(offset));
    if (StartsWith(image, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return declared <= image.size();
    if (image.size() < 40) return false;
    const std::uint64_t infoSize = U32(image, 0);
    const std::int64_t width = I32(image, 4), height = I32(image, 8) / 2;
    const std::uint64_t bits = U16(image, 14), colours = U32(image, 32);
    if (infoSize < 40 || width <= 0 || width > 0xFFFF || height <= 0 || height > 0xFFFF || bits == 0 ||
        bits > 32)
        return true;  // odd: left to the decoder
    const std::uint64_t palette = bits <= 8 ? 4 * (colours ? colours : std::uint64_t{1} << bits) : 0;
    const auto rows = static_cast<std::uint64_t>(height);
    const std::uint64_t colourRows = static_cast<std::uint64_t>((width * static_cast<std::int64_t>(bits) + 31) / 32 * 4) * rows;
    // 32-bit images carry their own transparency; the mask is not needed.
    const std::uint64_t maskRows = bits < 32 ? static_cast<std::uint64_t>((width + 31) / 32 * 4) * rows : 0;
    return infoSize + palette + colourRows + maskRows <= image.size();
}

}  // namespace

bool PictureDataComplete(Bytes file) {
    switch (SniffPictureKind(file)) {
        case PictureKind::PlaceableWmf:
        case PictureKind::PlainWmf: return WmfRecords(file).has_value();
        case PictureKind::Emf: return EmfRecords(file).has_value();
        case PictureKind::IconOrCursor: return IconEntryComplete(file);
        case PictureKind::Heif: return HeifBoxesComplete(file);
        case PictureKind::Other: break;
    }
    if (StartsWith(file, {0xFF, 0xD8, 0xFF})) return JpegComplete(file);
    if (StartsWith(file, {'B', 'M'})) return BitmapComplete(file);
    if (StartsWith(file, {'G', 'I', 'F', '8'})) return GifFirstImageComplete(file);
    return true;
}

}  // namespace files
