/*
 * Checks what can be learned about a picture without decoding it: the name shown for it, the file
 * name given to a pasted one, its kind from the leading bytes, and the sizes held in icon, EMF and
 * WMF data. Most inputs are built byte by byte, low byte first, by small helpers, so that a single
 * field can be spoiled at a time. The EMF record test instead reads files from the drawings folder
 * and alters copies of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/rules/PictureKind.h"
#include "files/rules/PastedPictureName.h"
#include "files/rules/PictureName.h"

using namespace files;

TEST(PictureName, CutBeforeTheLastDot) {
    // Only the last dot counts, wherever it stands: ".jpg" gives an empty name, while a title
    // without a dot is kept whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Tree.jpg", "Tree"},       {"TREE.JPG", "TREE"}, {"my.holiday.jpg", "my.holiday"},
        {"photo", "photo"},         {".jpg", ""},         {"trailing.", "trailing"},
        {"", ""},                   {"Zoë.png", "Zoë"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(PictureNameFromTitle(title), name) << title;
}

TEST(PastedPictureName, TheTimeOfThePasteAndACountForMoreInOneSecond) {
    // Single-digit fields are padded to two places, but the count in brackets is not. Without a
    // count there is no bracket at all.
    const LocalTime morning{2025, 3, 7, 9, 4, 5};
    EXPECT_EQ(PastedPictureFileName(morning), "Pasted picture 2025-03-07 09.04.05.png");
    EXPECT_EQ(PastedPictureFileName(morning, 2), "Pasted picture 2025-03-07 09.04.05 (2).png");
    EXPECT_EQ(PastedPictureFileName({2031, 12, 31, 23, 59, 59}, 12),
              "Pasted picture 2031-12-31 23.59.59 (12).png");
    // The caption shows the whole time: only ".png" is cut off.
    EXPECT_EQ(PictureNameFromTitle(PastedPictureFileName(morning)), "Pasted picture 2025-03-07 09.04.05");
}

namespace {

std::vector<std::uint8_t> Le(std::initializer_list<std::uint32_t> words32) {
    std::vector<std::uint8_t> out;
    // Each word goes out lowest byte first, so 88 becomes 88, 0, 0, 0.
    for (std::uint32_t w : words32)
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    return out;
}

// A file made by a real drawing program (fixtures/drawings).
std::vector<std::uint8_t> Drawing(const char* name) {
    // A file that cannot be opened gives an empty vector instead of an error, so a test should
    // check the size before indexing into it.
    std::ifstream in(std::string(JIGSAW_DRAWINGS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> EmfHeader(std::int32_t right, std::int32_t bottom) {
    // The words are the record type and size, four bounds, then the frame as left, top, right and
    // bottom. Ten words precede the signature, which puts it at byte 40.
    std::vector<std::uint8_t> h = Le({1, 88, 0, 0, 39, 19, 0, 0,
                                      static_cast<std::uint32_t>(right),
                                      static_cast<std::uint32_t>(bottom), 0x464D4520});
    h.resize(88, 0);
    return h;
}

}  // namespace

TEST(PictureKind, ToldFromTheFirstBytes) {
    const std::vector<std::uint8_t> placeable = {0xD7, 0xCD, 0xC6, 0x9A, 0, 0};
    std::vector<std::uint8_t> plain = {1, 0, 9, 0, 0, 3};
    plain.resize(18, 0);
    std::vector<std::uint8_t> icon = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0, 22, 0, 0, 0};
    std::vector<std::uint8_t> cursor = icon;
    // Byte 2 tells the two apart: 1 for an icon, 2 for a cursor.
    cursor[2] = 2;
    std::vector<std::uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0};
    // Ten bytes hold the 6-byte directory head but only 4 of the 16 bytes of its first entry, too
    // little to count as an icon.
    std::vector<std::uint8_t> truncatedIcon(icon.begin(), icon.begin() + 10);
    EXPECT_EQ(SniffPictureKind(placeable), PictureKind::PlaceableWmf);
    EXPECT_EQ(SniffPictureKind(plain), PictureKind::PlainWmf);
    EXPECT_EQ(SniffPictureKind(EmfHeader(100, 100)), PictureKind::Emf);
    EXPECT_EQ(SniffPictureKind(icon), PictureKind::IconOrCursor);
    EXPECT_EQ(SniffPictureKind(cursor), PictureKind::IconOrCursor);
    EXPECT_EQ(SniffPictureKind(jpeg), PictureKind::Other);
    EXPECT_EQ(SniffPictureKind(truncatedIcon), PictureKind::Other);
    EXPECT_EQ(SniffPictureKind({}), PictureKind::Other);
}

TEST(PictureKind, LimitsOnSidesAndPixels) {
    EXPECT_TRUE(WithinPictureLimits(6000, 4000));
    EXPECT_TRUE(WithinPictureLimits(30000, 3000));
    // The area has a limit besides the sides: 10000 x 10000 is 100,000,000 pixels and passes,
    // while 10001 x 10000 is 100,010,000 and fails although both sides are allowed.
    EXPECT_TRUE(WithinPictureLimits(10000, 10000));
    EXPECT_FALSE(WithinPictureLimits(30001, 10));
    EXPECT_FALSE(WithinPictureLimits(10, 30001));
    EXPECT_FALSE(WithinPictureLimits(10001, 10000));
    EXPECT_FALSE(WithinPictureLimits(0, 10));
    EXPECT_FALSE(WithinPictureLimits(10, -1));
}

TEST(PictureKind, LargestIconEntryByAreaThenDepth) {
    auto directory = [](std::vector<std::vector<std::uint8_t>> entries, int type = 1) {
        std::vector<std::uint8_t> d = {0, 0, static_cast<std::uint8_t>(type), 0,
                                       static_cast<std::uint8_t>(entries.size()), 0};
        for (auto& e : entries) {
            // An entry takes 16 bytes, so the short lists in the tests are filled up with zeros.
            e.resize(16, 0);
            e[12] = 200;  // image offset, past the directory
            d.insert(d.end(), e.begin(), e.end());
        }
        return d;
    };
    // width, height, colours, reserved, planes (2), bit count (2)
    EXPECT_EQ(LargestIconEntry(directory({{16, 16, 0, 0, 1, 0, 32}, {48, 48, 0, 0, 1, 0, 8},
                                          {32, 32, 0, 0, 1, 0, 32}})),
              1);
    // The areas are equal, so the depth decides: 32 bits beat 4. The result is the entry's index
    // from 0.
    EXPECT_EQ(LargestIconEntry(directory({{32, 32, 0, 0, 1, 0, 4}, {32, 32, 0, 0, 1, 0, 32}})), 1);
    // 0 stands for 256.
    EXPECT_EQ(LargestIconEntry(directory({{255, 255}, {0, 0}})), 1);
    // A directory claiming more entries than it holds uses those it has.
    auto cut = directory({{16, 16}, {32, 32}});
    // Byte 4 is the low byte of the entry count, which now says 9 where two entries follow.
    cut[4] = 9;
    EXPECT_EQ(LargestIconEntry(cut), 1);
    // Four bytes do not even hold the directory head, so there is no entry to choose.
    EXPECT_EQ(LargestIconEntry(std::vector<std::uint8_t>{0, 0, 1, 0}), std::nullopt);
}

TEST(PictureKind, EmfFrameGivesTheSizeAt96Dpi) {
    // 2540 hundredths of a millimetre make an inch, 96 pixels.
    const auto size = EmfFrameSize(EmfHeader(2540, 1270));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 96);
    EXPECT_EQ(size->height, 48);
    EXPECT_EQ(EmfFrameSize(EmfHeader(0, 100)), std::nullopt);           // empty frame
    // This frame would be about 75.6 million pixels wide, and 2'000'000'000 * 96 on the way there
    // does not fit in 32 bits.
    EXPECT_EQ(EmfFrameSize(EmfHeader(2'000'000'000, 100)), std::nullopt);  // too large
    auto cut = EmfHeader(2540, 2540);
    // The frame and the signature still lie within these 60 bytes, but the header is shorter than
    // its 88 fixed bytes and is refused.
    cut.resize(60);
    EXPECT_EQ(EmfFrameSize(cut), std::nullopt);
}

TEST(PictureKind, PlainWmfWindowFromItsRecords) {
    auto wmf = [](std::vector<std::uint16_t> records) {
        // A plain WMF header is 9 words. Each record after it gives its own size in words, low
        // half first, then its function number and its parameters, with y before x.
        std::vector<std::uint16_t> words = {1, 9, 0x0300, 0, 0, 0, 0, 0, 0};
        words.insert(words.end(), records.begin(), records.end());
        std::vector<std::uint8_t> bytes;
        for (auto w : words) {
            bytes.push_back(static_cast<std::uint8_t>(w));
            bytes.push_back(static_cast<std::uint8_t>(w >> 8));
        }
        return bytes;
    };
    // SetWindowExt(y 20, x 40) before SetWindowOrg(y -5, x 10), then the end.
    const auto window = PlainWmfWindow(
        wmf({5, 0, 0x020C, 20, 40, 5, 0, 0x020B, static_cast<std::uint16_t>(-5), 10, 3, 0, 0}));
    ASSERT_TRUE(window.has_value());
    EXPECT_EQ(window->x, 10);
    // The -5 is stored as 65531 and has to be read back as a signed 16-bit number.
    EXPECT_EQ(window->y, -5);
    EXPECT_EQ(window->width, 40);
    EXPECT_EQ(window->height, 20);
    EXPECT_EQ(PlainWmfWindow(wmf({3, 0, 0})), std::nullopt);                 // no window set
    EXPECT_EQ(PlainWmfWindow(wmf({5, 0, 0x020C, 0, 40, 3, 0, 0})), std::nullopt);  // empty
    // The first record claims 0xFFFFFFFF words, far past the end, so the walk gives up and never
    // reaches the valid window size behind it.
    EXPECT_EQ(PlainWmfWindow(wmf({0xFFFF, 0xFFFF, 0x0001, 5, 0, 0x020C, 20, 40})), std::nullopt);
}

// Inkscape writes a description into the header: its length in letters at byte
// 60, its offset at byte 64, the palette's size at byte 68. LibreOffice writes
// none.
TEST(PictureKind, EmfHeadersOfDrawingProgramsHoldTogether) {
    const std::vector<std::uint8_t> inkscape = Drawing("inkscape.emf");
    ASSERT_GT(inkscape.size(), 220u);
    ASSERT_EQ(inkscape[60], 56);   // "Inkscape 1.2.2 (...)  inkscape.emf", 56 letters
    ASSERT_EQ(inkscape[64], 108);  // right after the 108-byte header proper
    const auto records = EmfRecords(inkscape);
    ASSERT_TRUE(records.has_value());
    // The 56 letters take two bytes each: 108 + 112 = 220.
    EXPECT_EQ(records->front().size, 220u);
    // The last record must end exactly where the file does.
    EXPECT_EQ(records->back().offset + records->back().size, inkscape.size());
    EXPECT_TRUE(EmfRecords(Drawing("libreoffice.emf")).has_value());

    // A description running past the header is refused, as is one that starts
    // inside the header's fixed fields.
    std::vector<std::uint8_t> tooLong = inkscape;
    // One more letter would end at 108 + 114 = 222, two bytes past the header.
    tooLong[60] = 57;
    EXPECT_EQ(EmfRecords(tooLong), std::nullopt);
    std::vector<std::uint8_t> tooEarly = inkscape;
    tooEarly[64] = 84;
    EXPECT_EQ(EmfRecords(tooEarly), std::nullopt);
}
