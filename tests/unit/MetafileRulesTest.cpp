#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/rules/EmfOpenFigures.h"
#include "files/rules/PictureKind.h"
#include "files/rules/WmfPlayback.h"

using namespace files;

namespace {

using ByteList = std::vector<std::uint8_t>;

void Put32(ByteList& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(ByteList& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
std::uint32_t Get32(const ByteList& b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
int Get16(const ByteList& b, std::size_t at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)));
}

ByteList Drawing(const char* name) {
    std::ifstream in(std::string(JIGSAW_DRAWINGS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// EMF records: each a type and its 32-bit parameters.
struct EmfRecord {
    std::uint32_t type;
    std::vector<std::uint32_t> params;
};
enum : std::uint32_t {
    Eof = 14, MoveTo = 27, LineTo = 54, BeginPath = 59, EndPath = 60, CloseFigure = 61,
    FillPath = 62, StrokeAndFillPath = 63, StrokePath = 64, PolylineTo16 = 89,
};
EmfRecord Bounded(std::uint32_t type, std::vector<std::uint32_t> rest) {
    std::vector<std::uint32_t> params = {0, 0, 0, 0};  // bounds
    params.insert(params.end(), rest.begin(), rest.end());
    return {type, params};
}
const EmfRecord Paint{StrokePath, {0, 0, 0, 0}};

ByteList Emf(const std::vector<EmfRecord>& records) {
    ByteList body;
    for (const EmfRecord& r : records) {
        Put32(body, r.type);
        Put32(body, static_cast<std::uint32_t>(8 + 4 * r.params.size()));
        for (std::uint32_t p : r.params) Put32(body, p);
    }
    for (std::uint32_t w : {14u, 20u, 0u, 16u, 20u}) Put32(body, w);  // EOF
    ByteList b;
    for (std::uint32_t w : {1u, 88u, 0u, 0u, 10u, 10u, 0u, 0u, 264u, 264u, 0x464D4520u, 0x10000u})
        Put32(b, w);
    Put32(b, static_cast<std::uint32_t>(88 + body.size()));
    Put32(b, static_cast<std::uint32_t>(records.size() + 2));
    b.resize(88, 0);
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

std::optional<ByteList> Kept(const ByteList& emf) {
    const auto records = EmfRecords(emf);
    EXPECT_TRUE(records.has_value());
    if (!records) return std::nullopt;
    return KeepStrokedFiguresOpen(emf, *records);
}

}  // namespace

TEST(EmfOpenFigures, AStrokedOpenFigureGetsAnEmptyFigureAtItsEnd) {
    const ByteList emf = Emf({{BeginPath, {}}, {MoveTo, {1, 2}}, {LineTo, {3, 4}},
                              Bounded(PolylineTo16, {2, 5 | (6u << 16), 7 | (8u << 16)}),
                              {EndPath, {}}, Paint});
    const std::optional<ByteList> kept = Kept(emf);
    ASSERT_TRUE(kept.has_value());
    ASSERT_EQ(kept->size(), emf.size() + 16);
    // The move sits right before the end of the path, to the last point (7, 8).
    const std::size_t endPath = 88 + 8 + 16 + 16 + 36;
    EXPECT_EQ(Get32(*kept, endPath), MoveTo);
    EXPECT_EQ(Get32(*kept, endPath + 4), 16u);
    EXPECT_EQ(Get32(*kept, endPath + 8), 7u);
    EXPECT_EQ(Get32(*kept, endPath + 12), 8u);
    EXPECT_EQ(Get32(*kept, endPath + 16), EndPath);
    // The header counts the new size and record, and the file still holds together.
    EXPECT_EQ(Get32(*kept, 48), kept->size());
    EXPECT_EQ(Get32(*kept, 52), Get32(emf, 52) + 1);
    EXPECT_TRUE(EmfRecords(*kept).has_value());
}

TEST(EmfOpenFigures, ClosedFilledOrEmptyFiguresAreLeftAlone) {
    const EmfRecord begin{BeginPath, {}}, move{MoveTo, {1, 2}}, line{LineTo, {3, 4}},
        close{CloseFigure, {}}, end{EndPath, {}};
    const std::vector<std::pair<const char*, std::vector<EmfRecord>>> cases = {
        {"closed", {begin, move, line, close, end, Paint}},
        {"filled", {begin, move, line, end, {FillPath, {0, 0, 0, 0}}}},
        {"stroked and filled", {begin, move, line, end, {StrokeAndFillPath, {0, 0, 0, 0}}}},
        {"open, then a closed last figure", {begin, move, line, move, line, close, end, Paint}},
        {"a lone move", {begin, move, end, Paint}},
        {"lines outside a path", {move, line, Paint}},
    };
    for (const auto& [what, records] : cases) EXPECT_EQ(Kept(Emf(records)), std::nullopt) << what;

    // A closed figure followed by an open one: the last is open.
    EXPECT_TRUE(Kept(Emf({begin, move, line, close, move, line, end, Paint})).has_value());
}

// Inkscape strokes its zigzag as an open path, and closes the square's path.
TEST(EmfOpenFigures, InkscapesZigzagOnly) {
    const ByteList emf = Drawing("inkscape.emf");
    const std::optional<ByteList> kept = Kept(emf);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->size(), emf.size() + 16);
}

namespace {

// A placeable WMF header (frame and units per inch), the WMF header, and
// records given as a function and its 16-bit parameters.
struct WmfRecord {
    int function;
    std::vector<int> params;
};
enum : int {
    SetMapMode = 0x0103, SetWindowOrg = 0x020B, SetWindowExt = 0x020C, SaveDC = 0x001E,
    RestoreDC = 0x0127, SetTextAlign = 0x012E, SetTextColor = 0x0209, SetBkMode = 0x0102,
};

ByteList Wmf(std::vector<int> frame, const std::vector<WmfRecord>& records) {
    ByteList b;
    if (!frame.empty()) {
        Put32(b, 0x9AC6CDD7);
        Put16(b, 0);
        for (int v : frame) Put16(b, v);  // left, top, right, bottom, units per inch
        Put32(b, 0);
        Put16(b, 0);  // checksum, not checked
    }
    const std::size_t header = b.size();
    for (int w : {1, 9, 0x0300, 0, 0, 0, 0, 0, 0}) Put16(b, w);
    for (const WmfRecord& r : records) {
        Put32(b, static_cast<std::uint32_t>(3 + r.params.size()));
        Put16(b, r.function);
        for (int p : r.params) Put16(b, p);
    }
    Put32(b, 3);
    Put16(b, 0);  // EOF
    const auto words = static_cast<std::uint32_t>((b.size() - header) / 2);
    b[header + 6] = static_cast<std::uint8_t>(words);
    b[header + 7] = static_cast<std::uint8_t>(words >> 8);
    return b;
}

// The records of a WMF as (function, first parameter).
std::vector<std::pair<int, int>> Functions(const ByteList& wmf) {
    std::vector<std::pair<int, int>> out;
    const auto records = WmfRecords(wmf);
    if (!records) return out;
    for (const ByteRange& r : *records)
        out.push_back({Get16(wmf, r.offset + 4), r.size > 6 ? Get16(wmf, r.offset + 6) : 0});
    return out;
}

}  // namespace

// Inkscape: 1200 units to the inch, its window the frame, anisotropic.
TEST(WmfPlayback, TheWindowFillsLibwmfsViewport) {
    const ByteList inkscape = Drawing("inkscape.wmf");
    const std::optional<WmfPlayback> p = PrepareWmfPlayback(inkscape);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->size.width, 160);  // 1999 / 1200 inch
    EXPECT_EQ(p->size.height, 120);
    EXPECT_EQ(p->left, 0);
    EXPECT_EQ(p->top, 0);
    EXPECT_EQ(p->right, 1024);
    EXPECT_EQ(p->bottom, 1024);
    // The mapping a program sets up comes first; the header counts the words.
    const auto functions = Functions(p->file);
    ASSERT_GE(functions.size(), 3u);
    const std::vector<std::pair<int, int>> first = {
        {SetMapMode, 8}, {SetWindowOrg, 0}, {SetWindowExt, 1499}};
    EXPECT_EQ(std::vector(functions.begin(), functions.begin() + 3), first);
    EXPECT_EQ(Get32(p->file, 22 + 6), (p->file.size() - 22) / 2);

    // A file that turns to a fixed scale is drawn at that scale from its window
    // origin: here points, the frame 100 units right of the origin.
    const auto text = PrepareWmfPlayback(
        Wmf({100, 0, 140, 20, 72}, {{SetWindowOrg, {0, 0}}, {SetMapMode, {1}}}));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size.width, 53);  // 40 points
    EXPECT_EQ(text->left, 100);
    EXPECT_EQ(text->right, 140);
    EXPECT_EQ(text->bottom, 20);
}

// libwmf starts the copy it draws on after a save from default text alignment,
// colours and background: the state in force is set again after each save, and
// a restore goes back to what was in force at the save.
TEST(WmfPlayback, TheStateInForceIsSetAgainAfterEverySave) {
    const ByteList wmf = Wmf({0, 0, 40, 20, 96},
                             {{SetTextAlign, {24}}, {SaveDC, {}}, {SetTextColor, {255, 0}},
                              {SaveDC, {}}, {RestoreDC, {-1}}, {RestoreDC, {-1}}, {SaveDC, {}}});
    const std::optional<WmfPlayback> p = PrepareWmfPlayback(wmf);
    ASSERT_TRUE(p.has_value());
    const std::vector<std::pair<int, int>> want = {
        {SetMapMode, 8}, {SetWindowOrg, 0}, {SetWindowExt, 20},
        {SetTextAlign, 24}, {SaveDC, 0}, {SetTextAlign, 24},
        {SetTextColor, 255}, {SaveDC, 0}, {SetTextColor, 255}, {SetTextAlign, 24},
        {RestoreDC, -1}, {RestoreDC, -1},
        {SaveDC, 0}, {SetTextAlign, 24},  // the colour was set after the first save
        {0, 0}};
    EXPECT_EQ(Functions(p->file), want);
    // The header gives the true size of the largest record, in words (here
    // SetTextColor and the window records), where it announced none.
    EXPECT_EQ(Get32(wmf, 22 + 12), 0u);
    EXPECT_EQ(Get32(p->file, 22 + 12), 5u);
}

// libwmf sets aside room for the largest record the header announces.
TEST(WmfPlayback, TheHeaderAnnouncesTheTrueLargestRecord) {
    ByteList wmf = Wmf({}, {{SetBkMode, {1}}});
    wmf[12] = 0x74;  // about 1.8 billion words
    wmf[15] = 0x6C;
    ASSERT_TRUE(SetWmfHeaderSizes(wmf));
    EXPECT_EQ(Get32(wmf, 12), 4u);
    EXPECT_EQ(Get32(wmf, 6), wmf.size() / 2);
    ByteList cut(wmf.begin(), wmf.end() - 2);
    EXPECT_FALSE(SetWmfHeaderSizes(cut));
}

TEST(WmfPlayback, DamagedOrFramelessFilesGiveNothing) {
    const ByteList whole = Drawing("inkscape.wmf");
    for (std::size_t cut : {std::size_t{30}, whole.size() / 2, whole.size() - 2}) {
        const ByteList part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(WmfRecords(part), std::nullopt) << cut;
        EXPECT_FALSE(PrepareWmfPlayback(part).has_value()) << cut;
    }
    // A record claiming more words than the file holds.
    ByteList overlong = whole;
    overlong[22 + 18 + 1] = 0x7F;
    EXPECT_FALSE(PrepareWmfPlayback(overlong).has_value());
    // A plain WMF that sets no window has no frame to give.
    EXPECT_FALSE(PrepareWmfPlayback(Wmf({}, {{SetBkMode, {1}}})).has_value());
    EXPECT_TRUE(WmfRecords(Wmf({}, {{SetBkMode, {1}}})).has_value());
}
