/*
 * Tells what kind a picture file is from its leading bytes, and reads sizes, frames and record
 * lists from its headers without decoding a pixel. SniffPictureKind is the common gate: the
 * readers for metafiles and HEIF call it, directly or through WmfHeaderStart, while the icon
 * reader tests the directory itself. The walkers over records and boxes step by sizes taken from
 * the file, so they compare each size with the bytes left before moving on. Nothing is kept
 * between calls, and the byte ranges are offsets into the caller's data.
 */
#include "files/rules/PictureKind.h"

#include <algorithm>
#include <cmath>

namespace files {
namespace {

// Low byte first: 34 12 reads as 0x1234. Neither this nor the two readers built on it check
// bounds, so callers must first make sure the bytes are there.
std::uint32_t U16(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(Bytes b, std::size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }
std::int32_t I32(Bytes b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::uint32_t EmfHeaderRecord = 1;
constexpr std::uint32_t EmfSignature = 0x464D4520;  // " EMF"
constexpr std::size_t EmfHeaderMinimum = 88;
constexpr std::size_t IconDirSize = 6;
constexpr std::size_t IconEntrySize = 16;

bool LooksLikeIconDirectory(Bytes b) {
    // These 22 bytes reach the end of the first entry, the furthest point read below. A zero
    // followed by 1 (icon) or 2 (cursor) is a weak signature, so the first entry is tested too.
    if (b.size() < IconDirSize + IconEntrySize) return false;
    const std::uint32_t type = U16(b, 2);
    if (U16(b, 0) != 0 || (type != 1 && type != 2) || U16(b, 4) == 0) return false;
    // The first entry's reserved byte is 0 and its image lies after the directory.
    return b[IconDirSize + 3] == 0 && U32(b, IconDirSize + 12) >= IconDirSize + IconEntrySize;
}

// A HEIF file opens with its file-type box, "ftyp", whose brands (the main one,
// then those it is compatible with) name the kind: HEIF images (mif1), image
// sequences (msf1), HEVC-coded ones (heic, heix) and AV1-coded ones (avif,
// avis).
bool LooksLikeHeif(Bytes b) {
    if (b.size() < 16 || b[4] != 'f' || b[5] != 't' || b[6] != 'y' || b[7] != 'p') return false;
    // High byte first, unlike the readers above. A size field of 0 or 1 leaves the loop below
    // nothing to test, so the main brand alone decides then.
    const std::size_t boxSize = (std::size_t{b[0]} << 24) | (std::size_t{b[1]} << 16) | (std::size_t{b[2]} << 8) | b[3];
    auto known = [&](std::size_t at) {
        static const char* const brands[] = {"mif1", "msf1", "heic", "heix", "heim", "heis", "hevc", "hevx", "avif", "avis"};
        for (const char* brand : brands)
            if (b[at] == brand[0] && b[at + 1] == brand[1] && b[at + 2] == brand[2] && b[at + 3] == brand[3])
                return true;
        return false;
    };
    // The main brand is at byte 8; a 24-byte box then has room for two compatible ones, at 16 and
    // 20.
    if (known(8)) return true;
    // The compatible brands follow the minor version, as far as the box and the head go.
    for (std::size_t at = 16; at + 4 <= boxSize && at + 4 <= b.size(); at += 4)
        if (known(at)) return true;
    return false;
}

bool LooksLikePlainWmf(Bytes b) {
    if (b.size() < 18) return false;
    // The header gives its own length in 16-bit words: 9 of them are the 18 bytes required above.
    const std::uint32_t type = U16(b, 0), headerWords = U16(b, 2), version = U16(b, 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0300 || version == 0x0100);
}

}  // namespace

// Each test checks the length before it reads, so a short or empty head falls through to Other.
// The plain WMF and icon tests cannot both pass, as the first word must be 1 or 2 for one and 0
// for the other.
PictureKind SniffPictureKind(Bytes head) {
    if (head.size() >= 4 && U32(head, 0) == PlaceableKey) return PictureKind::PlaceableWmf;
    if (head.size() >= 44 && U32(head, 0) == EmfHeaderRecord && U32(head, 40) == EmfSignature)
        return PictureKind::Emf;
    if (LooksLikePlainWmf(head)) return PictureKind::PlainWmf;
    if (LooksLikeIconDirectory(head)) return PictureKind::IconOrCursor;
    if (LooksLikeHeif(head)) return PictureKind::Heif;
    return PictureKind::Other;
}

bool WithinPictureLimits(std::int64_t width, std::int64_t height) {
    // Testing the sides first keeps the product at 900 million or less, far from overflow. 20000 x
    // 5000 is just allowed, 20000 x 5001 is not.
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

std::optional<int> LargestIconEntry(Bytes file) {
    if (!LooksLikeIconDirectory(file)) return std::nullopt;
    const std::size_t count = U16(file, 4);
    std::optional<int> best;
    std::int64_t bestArea = 0;
    std::uint32_t bestDepth = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = IconDirSize + i * IconEntrySize;
        // The declared count may exceed the entries present; the walk then ends with the best one
        // so far.
        if (at + IconEntrySize > file.size()) break;
        // A width or height byte of 0 means 256.
        const std::int64_t w = file[at] ? file[at] : 256;
        const std::int64_t h = file[at + 1] ? file[at + 1] : 256;
        // Icons keep their colour depth in the entry; cursors keep the hot spot there.
        const std::uint32_t depth = U16(file, 2) == 1 ? U16(file, at + 6) : 0;
        // Strict comparisons keep the earlier entry on a full tie. Of two 32 x 32 icons with 8 and
        // 32 bits the second wins; a third with 32 bits changes nothing.
        if (!best || w * h > bestArea || (w * h == bestArea && depth > bestDepth)) {
            best = static_cast<int>(i);
            bestArea = w * h;
            bestDepth = depth;
        }
    }
    return best;
}

std::optional<PixelSize> EmfFrameSize(Bytes file) {
    if (file.size() < EmfHeaderMinimum || SniffPictureKind(file) != PictureKind::Emf)
        return std::nullopt;
    // rclFrame: left, top, right, bottom (inclusive) in 0.01 mm.
    const double left = I32(file, 24), top = I32(file, 28), right = I32(file, 32),
                 bottom = I32(file, 36);
    // Taken as doubles, because the difference of two 32-bit values can overflow an int.
    const double w = right - left, h = bottom - top;
    if (!(w > 0) || !(h > 0)) return std::nullopt;
    constexpr double PixelsPerHundredthMm = ScreenDpi / 2540.0;
    // A frame of 21000 x 29700 (210 x 297 mm) gives about 793.7 x 1122.5, so 794 x 1123 pixels.
    const double pw = std::max(1.0, std::round(w * PixelsPerHundredthMm));
    const double ph = std::max(1.0, std::round(h * PixelsPerHundredthMm));
    if (!WithinPictureLimits(static_cast<std::int64_t>(std::min(pw, 1e12)),
                             static_cast<std::int64_t>(std::min(ph, 1e12))))
        return std::nullopt;
    // The limits hold each side to 30,000, so both values fit an int.
    return PixelSize{static_cast<int>(pw), static_cast<int>(ph)};
}

std::optional<std::vector<ByteRange>> EmfRecords(Bytes file) {
    if (file.size() < EmfHeaderMinimum || SniffPictureKind(file) != PictureKind::Emf)
        return std::nullopt;
    const std::uint64_t headerSize = U32(file, 4);
    if (headerSize < EmfHeaderMinimum || headerSize % 4 != 0 || headerSize > file.size())
        return std::nullopt;
    // A part of the header given by (count, offset): inside the header when present.
    auto inHeader = [&](std::uint64_t count, std::uint64_t offset) {
        // The values are widened to 64 bits, so the sum cannot wrap. An absent part (count 0)
        // passes whatever its offset says. In a header of 108 bytes, 8 bytes at offset 100 fit and
        // 10 do not.
        return count == 0 || (offset >= EmfHeaderMinimum && offset + count <= headerSize);
    };
    // The description: its count of UTF-16 letters at byte 60, its offset at 64.
    if (!inHeader(2ull * U32(file, 60), U32(file, 64))) return std::nullopt;
    // The pixel format, in headers long enough to have one: size at 88, offset at 92.
    if (headerSize >= 100 && !inHeader(U32(file, 88), U32(file, 92))) return std::nullopt;
    constexpr std::uint32_t EndOfFile = 14;
    // The header is itself the first record, so it leads the list and the walk starts right after
    // it.
    std::vector<ByteRange> records{{0, static_cast<std::size_t>(headerSize)}};
    std::size_t at = static_cast<std::size_t>(headerSize);
    while (at + 8 <= file.size()) {
        const std::uint32_t type = U32(file, at), size = U32(file, at + 4);
        // The minimum of 8 guarantees progress, and comparing with the bytes left avoids a sum
        // that could overflow. One bad record discards the whole list.
        if (size < 8 || size % 4 != 0 || size > file.size() - at) return std::nullopt;
        records.push_back({at, size});
        // The end record is part of the list; bytes after it are not examined.
        if (type == EndOfFile) return records;
        at += size;
    }
    return std::nullopt;  // no end record
}

std::size_t WmfHeaderStart(Bytes file) {
    constexpr std::size_t PlaceableHeaderSize = 22;
    // Every other kind gives 0, so a 0 does not show that the file is a WMF.
    return SniffPictureKind(file) == PictureKind::PlaceableWmf ? PlaceableHeaderSize : 0;
}

std::optional<std::vector<ByteRange>> WmfRecords(Bytes file) {
    const std::size_t start = WmfHeaderStart(file);
    // The kind is not tested here, so the caller has to know it has a WMF.
    if (file.size() < start + 18 || U16(file, start + 2) < 9) return std::nullopt;
    constexpr std::uint32_t EndOfFile = 0;
    std::vector<ByteRange> records;
    // Records: size in 16-bit words (32 bits), function (16 bits), parameters.
    std::size_t at = start + 2 * U16(file, start + 2);
    // With a 9-word header the first record is at 18, or at 40 behind a placeable header. A header
    // length past the end of the file skips the loop and gives nothing.
    while (at + 6 <= file.size()) {
        const std::uint64_t bytes = 2ull * U32(file, at);
        // Three words hold just the size and the function; a size of 0 would keep the walk in
        // place for ever.
        if (bytes < 6 || bytes > file.size() - at) return std::nullopt;
        records.push_back({at, static_cast<std::size_t>(bytes)});
        if (U16(file, at + 4) == EndOfFile) return records;
        at += static_cast<std::size_t>(bytes);
    }
    return std::nullopt;  // no end record
}

std::optional<WmfFrame> PlaceableWmfFrame(Bytes file) {
    if (file.size() < 22 || SniffPictureKind(file) != PictureKind::PlaceableWmf) return std::nullopt;
    auto s16 = [&](std::size_t at) { return static_cast<int>(static_cast<std::int16_t>(U16(file, at))); };
    WmfFrame f{s16(6), s16(8), s16(10), s16(12), static_cast<int>(U16(file, 14))};
    // A returned frame has a positive width and height and a non-zero unit count, so callers may
    // divide by them.
    if (f.right <= f.left || f.bottom <= f.top || f.unitsPerInch == 0) return std::nullopt;
    return f;
}

bool HeifBoxesComplete(Bytes file) {
    // Judged on the same leading bytes as a sniffed head, so a brand found further in does not
    // count. The minimum keeps first() within a shorter file.
    if (SniffPictureKind(file.first(std::min(file.size(), SniffLength))) != PictureKind::Heif) return false;
    auto big = [&](std::size_t at, int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v = (v << 8) | file[at + static_cast<std::size_t>(i)];
        return v;
    };
    bool meta = false;
    std::size_t at = 0;
    while (at < file.size()) {
        if (file.size() - at < 8) return false;
        std::uint64_t size = big(at, 4);
        const bool isMeta = file[at + 4] == 'm' && file[at + 5] == 'e' && file[at + 6] == 't' && file[at + 7] == 'a';
        std::uint64_t header = 8;
        if (size == 1) {  // a 64-bit size follows the type
            if (file.size() - at < 16) return false;
            size = big(at + 8, 8);
            header = 16;
        } else if (size == 0) {  // the last box, to the end of the file
            size = file.size() - at;
        }
        // A box must at least cover its own header, which also keeps the walk moving. A box that
        // ran to the end of the file makes this the last round.
        if (size < header || size > file.size() - at) return false;
        meta = meta || isMeta;
        at += static_cast<std::size_t>(size);
    }
    return meta;
}

std::optional<WmfWindow> PlainWmfWindow(Bytes file) {
    if (SniffPictureKind(file) != PictureKind::PlainWmf) return std::nullopt;
    constexpr std::uint32_t SetWindowOrg = 0x020B, SetWindowExt = 0x020C, EndOfFile = 0;
    auto s16 = [&](std::size_t at) { return static_cast<int>(static_cast<std::int16_t>(U16(file, at))); };
    WmfWindow window;
    bool haveOrigin = false, haveExtent = false;
    // Records: size in 16-bit words (32 bits), function (16 bits), parameters.
    std::size_t at = 2 * U16(file, 2);
    while (at + 6 <= file.size()) {
        const std::uint64_t words = U32(file, at);
        const std::uint32_t function = U16(file, at + 4);
        // Unlike WmfRecords, a broken or missing end does not fail the call: the walk stops and
        // what was found so far is used.
        if (function == EndOfFile || words < 3) break;
        if (function == SetWindowOrg && at + 10 <= file.size() && !haveOrigin) {
            // The parameters are stored with y before x, and height before width below. The flags
            // make the first record of each sort win over later ones.
            window.y = s16(at + 6);
            window.x = s16(at + 8);
            haveOrigin = true;
        } else if (function == SetWindowExt && at + 10 <= file.size() && !haveExtent) {
            window.height = s16(at + 6);
            window.width = s16(at + 8);
            haveExtent = true;
        }
        if (haveOrigin && haveExtent) break;
        if (words * 2 > file.size() - at) break;
        at += static_cast<std::size_t>(words * 2);
    }
    // An origin is optional and stays at 0, 0 when not set; a negative or zero extent gives
    // nothing.
    if (!haveExtent || window.width <= 0 || window.height <= 0) return std::nullopt;
    return window;
}

}  // namespace files
