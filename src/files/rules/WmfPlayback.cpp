#include "files/rules/WmfPlayback.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace files {
namespace {

std::uint32_t U16(Bytes b, std::size_t at) { return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8)); }
int S16(Bytes b, std::size_t at) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(b, at))); }

void PutU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void AppendU16(std::vector<std::uint8_t>& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
// A record with 16-bit parameters, as a WMF stores them (the last one first).
void AppendRecord(std::vector<std::uint8_t>& out, std::uint32_t function, std::initializer_list<int> params) {
    const auto words = static_cast<int>(3 + params.size());
    AppendU16(out, words);
    AppendU16(out, 0);
    AppendU16(out, static_cast<int>(function));
    for (int p : params) AppendU16(out, p);
}

// Record functions (MS-WMF 2.1.1.1).
enum : std::uint32_t {
    SaveDC = 0x001E, SetBkColor = 0x0201, SetBkMode = 0x0102, SetMapMode = 0x0103,
    SetRop2 = 0x0104, SetPolyFillMode = 0x0106, SetTextCharExtra = 0x0108,
    SetTextColor = 0x0209, SetTextJustification = 0x020A, SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C, SetViewportExt = 0x020E, RestoreDC = 0x0127, SetTextAlign = 0x012E,
};
enum : int { MM_TEXT = 1, MM_TWIPS = 6, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };

// libwmf's size of a logical unit in points, in the fixed mapping modes.
double PointsPerUnit(int mode) {
    switch (mode) {
        case 2: return 72.0 / 254.0;   // MM_LOMETRIC, 0.1 mm
        case 3: return 72.0 / 2540.0;  // MM_HIMETRIC, 0.01 mm
        case 4: return 0.72;           // MM_LOENGLISH, 0.01 inch
        case 5: return 0.072;          // MM_HIENGLISH, 0.001 inch
        case MM_TWIPS: return 0.05;
        default: return 1.0;           // MM_TEXT: a unit is a point to libwmf
    }
}

// The parts of the drawing state that libwmf sets back to their defaults in the
// copy it goes on with after a save, each as the last record that set it.
constexpr std::array<std::uint32_t, 8> ForgottenAtSave = {
    SetBkColor, SetBkMode, SetRop2, SetPolyFillMode, SetTextCharExtra,
    SetTextColor, SetTextJustification, SetTextAlign};
using SavedState = std::array<std::optional<ByteRange>, ForgottenAtSave.size()>;

}  // namespace

bool SetWmfHeaderSizes(std::vector<std::uint8_t>& wmf) {
    const std::optional<std::vector<ByteRange>> records = WmfRecords(wmf);
    if (!records) return false;
    const std::size_t header = WmfHeaderStart(wmf);
    std::size_t largest = 0;
    for (const ByteRange& r : *records) largest = std::max(largest, r.size);
    // The size of the file after the placeable header (byte 6) and of its
    // largest record (byte 12), both in 16-bit words, 32 bits each.
    const std::uint64_t words = (wmf.size() - header) / 2;
    if (words > 0xFFFFFFFFu) return false;
    auto put32 = [&](std::size_t at, std::uint64_t v) {
        PutU16(wmf, at, static_cast<std::uint32_t>(v & 0xFFFF));
        PutU16(wmf, at + 2, static_cast<std::uint32_t>(v >> 16));
    };
    put32(header + 6, words);
    put32(header + 12, largest / 2);
    return true;
}

namespace {

// The window a program plays the file into before the file's own records run,
// and the picture's size.
struct PlaybackFrame {
    int x = 0, y = 0, width = 0, height = 0;
    PixelSize size;
};

std::optional<PlaybackFrame> FindFrame(Bytes file) {
    PlaybackFrame frame;
    if (const std::optional<WmfFrame> placeable = PlaceableWmfFrame(file)) {
        frame.x = placeable->left;
        frame.y = placeable->top;
        frame.width = placeable->right - placeable->left;
        frame.height = placeable->bottom - placeable->top;
        const double w = std::max(1.0, std::round(frame.width * ScreenDpi / placeable->unitsPerInch));
        const double h = std::max(1.0, std::round(frame.height * ScreenDpi / placeable->unitsPerInch));
        if (!WithinPictureLimits(static_cast<std::int64_t>(w), static_cast<std::int64_t>(h)))
            return std::nullopt;
        frame.size = {static_cast<int>(w), static_cast<int>(h)};
    } else if (const std::optional<WmfWindow> window = PlainWmfWindow(file)) {
        // Such a drawing has no physical size: a unit of its window is a pixel.
        frame.x = window->x;
        frame.y = window->y;
        frame.width = window->width;
        frame.height = window->height;
        if (!WithinPictureLimits(frame.width, frame.height)) return std::nullopt;
        frame.size = {frame.width, frame.height};
    } else {
        return std::nullopt;
    }
    // The window records hold 16-bit values.
    if (frame.width > 0x7FFF || frame.height > 0x7FFF) return std::nullopt;
    return frame;
}

// How the file itself sets up its mapping: its first mapping mode, window
// origin and viewport extent.
struct FileMapping {
    std::optional<int> mode, originX, originY, viewportW, viewportH;
};

FileMapping ReadFileMapping(Bytes file, const std::vector<ByteRange>& records) {
    FileMapping m;
    for (const ByteRange& r : records) {
        const std::uint32_t function = U16(file, r.offset + 4);
        if (function == SetMapMode && r.size >= 8 && !m.mode) {
            m.mode = static_cast<int>(U16(file, r.offset + 6));
        } else if (function == SetWindowOrg && r.size >= 10 && !m.originX) {
            m.originY = S16(file, r.offset + 6);
            m.originX = S16(file, r.offset + 8);
        } else if (function == SetViewportExt && r.size >= 10 && !m.viewportW) {
            m.viewportH = S16(file, r.offset + 6);
            m.viewportW = S16(file, r.offset + 8);
        }
    }
    return m;
}

// Where the frame lies on libwmf's drawing surface; false when that is no area.
bool PlaceOnSurface(WmfPlayback& out, const PlaybackFrame& frame, const FileMapping& mapping) {
    if (mapping.mode && *mapping.mode >= MM_TEXT && *mapping.mode <= MM_TWIPS) {
        // The file turns to a fixed scale: libwmf draws logical units at their
        // physical size from the window origin in force; the frame lies there.
        const double unit = PointsPerUnit(*mapping.mode);
        const int ox = mapping.originX.value_or(frame.x), oy = mapping.originY.value_or(frame.y);
        out.left = (frame.x - ox) * unit;
        out.top = (frame.y - oy) * unit;
        out.right = (frame.x + frame.width - ox) * unit;
        out.bottom = (frame.y + frame.height - oy) * unit;
    } else {
        // The window, whichever it is, fills libwmf's viewport.
        const double vw = mapping.viewportW.value_or(1024), vh = mapping.viewportH.value_or(1024);
        out.left = std::min(0.0, vw);
        out.right = std::max(0.0, vw);
        out.top = std::min(0.0, vh);
        out.bottom = std::max(0.0, vh);
    }
    return out.right > out.left && out.bottom > out.top;
}

// The file again: the mapping a program sets up put before the records, and
// after every save the state libwmf would forget.
std::vector<std::uint8_t> FileToPlay(Bytes file, const std::vector<ByteRange>& records,
                                     const PlaybackFrame& frame) {
    std::vector<std::uint8_t> out;
    const std::size_t firstRecord = records.front().offset;
    out.reserve(file.size() + 64);
    out.insert(out.end(), file.begin(), file.begin() + static_cast<std::ptrdiff_t>(firstRecord));
    AppendRecord(out, SetMapMode, {MM_ANISOTROPIC});
    AppendRecord(out, SetWindowOrg, {frame.y, frame.x});
    AppendRecord(out, SetWindowExt, {frame.height, frame.width});
    SavedState state;
    std::vector<SavedState> saved;
    // Each state record set again is cut to the two parameters libwmf reads, and
    // all of them together may at most double the file (a file of nothing but
    // saves could otherwise grow it thirteenfold); past that, saves are copied
    // as they are.
    constexpr std::size_t RestatedSize = 10;
    std::size_t restateBudget = file.size();
    for (const ByteRange& r : records) {
        const auto begin = file.begin() + static_cast<std::ptrdiff_t>(r.offset);
        out.insert(out.end(), begin, begin + static_cast<std::ptrdiff_t>(r.size));
        const std::uint32_t function = U16(file, r.offset + 4);
        for (std::size_t i = 0; i < ForgottenAtSave.size(); ++i)
            if (function == ForgottenAtSave[i]) state[i] = r;
        if (function == SaveDC) {
            saved.push_back(state);
            for (const std::optional<ByteRange>& set : state) {
                if (!set || restateBudget < RestatedSize) continue;
                const std::size_t bytes = std::min(set->size, RestatedSize);
                const auto from = file.begin() + static_cast<std::ptrdiff_t>(set->offset);
                const std::size_t at = out.size();
                out.insert(out.end(), from, from + static_cast<std::ptrdiff_t>(bytes));
                PutU16(out, at, static_cast<std::uint32_t>(bytes / 2));  // its size in words
                PutU16(out, at + 2, 0);
                restateBudget -= bytes;
            }
        } else if (function == RestoreDC && !saved.empty()) {
            // libwmf goes back one save, whatever the record asks.
            state = saved.back();
            saved.pop_back();
        }
    }
    return out;
}

}  // namespace

std::optional<WmfPlayback> PrepareWmfPlayback(Bytes file) {
    const std::optional<std::vector<ByteRange>> records = WmfRecords(file);
    if (!records) return std::nullopt;
    const std::optional<PlaybackFrame> frame = FindFrame(file);
    if (!frame) return std::nullopt;
    WmfPlayback out;
    out.size = frame->size;
    if (!PlaceOnSurface(out, *frame, ReadFileMapping(file, *records))) return std::nullopt;
    out.file = FileToPlay(file, *records, *frame);
    if (!SetWmfHeaderSizes(out.file)) return std::nullopt;
    return out;
}

}  // namespace files
