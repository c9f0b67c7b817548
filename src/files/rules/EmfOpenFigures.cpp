#include "files/rules/EmfOpenFigures.h"

namespace files {
namespace {

std::uint32_t U32(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::int32_t I32(Bytes b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }
std::int32_t I16(Bytes b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}

void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Record types (MS-EMF 2.1.1).
enum : std::uint32_t {
    PolyBezier = 2, Polygon = 3, Polyline = 4, PolyBezierTo = 5, PolylineTo = 6,
    PolyPolyline = 7, PolyPolygon = 8, MoveToEx = 27, AngleArc = 41, Ellipse = 42,
    Rectangle = 43, RoundRect = 44, Arc = 45, Chord = 46, Pie = 47, LineTo = 54, ArcTo = 55,
    BeginPath = 59, EndPath = 60, CloseFigure = 61, FillPath = 62, StrokeAndFillPath = 63,
    StrokePath = 64, PolyBezier16 = 85, Polygon16 = 86, Polyline16 = 87, PolyBezierTo16 = 88,
    PolylineTo16 = 89, PolyPolyline16 = 90, PolyPolygon16 = 91,
};

struct Point {
    std::int32_t x = 0, y = 0;
};

// The first and last points of a record of points (bounds, count, points), when
// it has any.
struct Ends {
    Point first, last;
};
std::optional<Ends> PointEnds(Bytes file, const ByteRange& r, std::size_t countAt,
                              std::size_t pointsAt, bool small) {
    if (r.size < countAt + 4) return std::nullopt;
    const std::uint64_t count = U32(file, r.offset + countAt);
    const std::uint64_t pointSize = small ? 4 : 8;
    if (count == 0 || pointsAt + count * pointSize > r.size) return std::nullopt;
    auto at = [&](std::uint64_t i) {
        const std::size_t p = r.offset + pointsAt + static_cast<std::size_t>(i * pointSize);
        return small ? Point{I16(file, p), I16(file, p + 2)} : Point{I32(file, p), I32(file, p + 4)};
    };
    return Ends{at(0), at(count - 1)};
}

// How the path that ends at record `end` is painted: the first painting
// record after it, before the next path begins.
std::uint32_t PaintingOf(Bytes file, const std::vector<ByteRange>& records, std::size_t end) {
    for (std::size_t i = end + 1; i < records.size(); ++i) {
        const std::uint32_t type = U32(file, records[i].offset);
        if (type == FillPath || type == StrokeAndFillPath || type == StrokePath) return type;
        if (type == BeginPath) break;
    }
    return 0;
}

// The last figure of the path being drawn: whether it has lines and is not
// closed, and the point where it now ends (or, where that is not known, where
// it began).
struct LastFigure {
    bool open = false;
    std::optional<Point> end;
};

// How a drawing record inside a path changes its last figure.
void Follow(LastFigure& figure, Bytes file, const ByteRange& r, std::uint32_t type) {
    switch (type) {
        case MoveToEx:
            if (r.size >= 16) figure.end = Point{I32(file, r.offset + 8), I32(file, r.offset + 12)};
            figure.open = false;  // a new figure, nothing in it yet
            break;
        case LineTo:
            if (r.size >= 16) figure.end = Point{I32(file, r.offset + 8), I32(file, r.offset + 12)};
            figure.open = true;
            break;
        case PolylineTo:
        case PolyBezierTo:
        case PolylineTo16:
        case PolyBezierTo16:
        case Polyline:
        case PolyBezier:
        case Polyline16:
        case PolyBezier16: {
            const bool small = type >= PolyBezier16;
            if (const auto ends = PointEnds(file, r, 24, 28, small)) {
                figure.end = ends->last;
                figure.open = true;
            }
            break;
        }
        case PolyPolyline:
        case PolyPolyline16: {
            // Bounds, the number of lines, the number of points, the count of
            // each line, then the points.
            if (r.size < 32) break;
            const std::uint64_t lines = U32(file, r.offset + 24);
            if (lines == 0 || 32 + lines * 4 > r.size) break;
            const std::size_t pointsAt = 32 + static_cast<std::size_t>(lines * 4);
            if (const auto ends = PointEnds(file, r, 28, pointsAt, type == PolyPolyline16)) {
                figure.end = ends->last;
                figure.open = true;
            }
            break;
        }
        case Arc:
        case ArcTo:
        case AngleArc:
            // An open figure that ends somewhere along an ellipse; where it
            // began (or ended before) will do for the empty figure.
            figure.open = true;
            break;
        case CloseFigure:
        case Polygon:
        case Polygon16:
        case PolyPolygon:
        case PolyPolygon16:
        case Rectangle:
        case RoundRect:
        case Ellipse:
        case Chord:
        case Pie: figure.open = false; break;
        default: break;
    }
}

// A move to add: before which record, to where.
using AddedMove = std::pair<std::size_t, Point>;

// Every path that is only stroked and whose last figure is open: a move to
// where that figure ends, before the path's end.
std::vector<AddedMove> MovesForOpenFigures(Bytes file, const std::vector<ByteRange>& records) {
    std::vector<AddedMove> moves;
    bool inPath = false;
    LastFigure figure;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ByteRange& r = records[i];
        const std::uint32_t type = U32(file, r.offset);
        if (type == BeginPath) {
            inPath = true;
            figure = {};
        } else if (!inPath) {
            continue;
        } else if (type == EndPath) {
            inPath = false;
            if (figure.open && figure.end && PaintingOf(file, records, i) == StrokePath)
                moves.push_back({i, *figure.end});
        } else {
            Follow(figure, file, r, type);
        }
    }
    return moves;
}

// The file with the moves put in, its header counting them.
std::vector<std::uint8_t> WithMoves(Bytes file, const std::vector<ByteRange>& records,
                                    const std::vector<AddedMove>& moves) {
    constexpr std::uint32_t MoveSize = 16;
    std::vector<std::uint8_t> out;
    out.reserve(file.size() + moves.size() * MoveSize);
    std::size_t copied = 0;
    for (const auto& [before, to] : moves) {
        const std::size_t at = records[before].offset;
        out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(copied),
                   file.begin() + static_cast<std::ptrdiff_t>(at));
        AppendU32(out, MoveToEx);
        AppendU32(out, MoveSize);
        AppendU32(out, static_cast<std::uint32_t>(to.x));
        AppendU32(out, static_cast<std::uint32_t>(to.y));
        copied = at;
    }
    out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(copied), file.end());
    // The header's total size (byte 48) and number of records (byte 52).
    const auto added = static_cast<std::uint32_t>(moves.size());
    PutU32(out, 48, U32(file, 48) + added * MoveSize);
    PutU32(out, 52, U32(file, 52) + added);
    return out;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> KeepStrokedFiguresOpen(
    Bytes file, const std::vector<ByteRange>& records) {
    if (file.size() < 56) return std::nullopt;  // no room for the header's counts
    const std::vector<AddedMove> moves = MovesForOpenFigures(file, records);
    if (moves.empty()) return std::nullopt;
    return WithMoves(file, records, moves);
}

}  // namespace files
