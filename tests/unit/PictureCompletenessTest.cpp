#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/rules/PictureCompleteness.h"

using files::PictureDataComplete;
using ByteList = std::vector<std::uint8_t>;

namespace {

ByteList Join(std::initializer_list<ByteList> parts) {
    ByteList out;
    for (const ByteList& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

ByteList Cut(const ByteList& b, std::size_t size) { return ByteList(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(size)); }

// A JPEG segment: marker, then a big-endian length that counts itself.
ByteList Segment(std::uint8_t marker, const ByteList& body) {
    const std::size_t length = body.size() + 2;
    return Join({{0xFF, marker, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)}, body});
}

const ByteList Start = {0xFF, 0xD8}, End = {0xFF, 0xD9};

}  // namespace

TEST(PictureCompleteness, JpegRunsFromItsStartToItsEndMarker) {
    // A camera's thumbnail, itself a whole JPEG, inside the first segment.
    const ByteList thumbnail = Join({Start, Segment(0xDB, {1, 2, 3}), End});
    // Compressed data with a stuffed 0xFF and a restart marker inside.
    const ByteList scan = {0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0xFF, 0xFF, 0xD1, 0x78};
    const ByteList jpeg = Join({Start, Segment(0xE1, Join({{'E', 'x', 'i', 'f', 0, 0}, thumbnail})),
                                Segment(0xDB, {0, 1, 2, 3}), Segment(0xC0, {8, 0, 4, 0, 4, 1}),
                                Segment(0xDA, {1, 1, 0}), scan,
                                // A second scan, as progressive JPEGs have.
                                Segment(0xDA, {1, 1, 0}), scan, End});
    EXPECT_TRUE(PictureDataComplete(jpeg));
    // Whatever follows the end does not matter.
    EXPECT_TRUE(PictureDataComplete(Join({jpeg, {0, 0, 'x', 0xFF}})));
    // Cut anywhere, even right after the thumbnail's end marker, it is not whole.
    for (std::size_t size = 3; size < jpeg.size(); ++size)
        EXPECT_FALSE(PictureDataComplete(Cut(jpeg, size))) << size;
    // A segment claiming more than the file holds.
    ByteList longSegment = jpeg;
    longSegment[4] = 0x7F;
    EXPECT_FALSE(PictureDataComplete(longSegment));
}

TEST(PictureCompleteness, BitmapHoldsEveryRowItAnnounces) {
    // 3 x 2 pixels at 24 bits: rows of 9 bytes padded to 12.
    auto bitmap = [](int height, std::uint32_t compression, const ByteList& pixels) {
        ByteList b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 3, 0, 0, 0,
                      static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8),
                      static_cast<std::uint8_t>(height >> 16), static_cast<std::uint8_t>(height >> 24),
                      1, 0, static_cast<std::uint8_t>(compression == 0 ? 24 : compression == 1 ? 8 : 4), 0,
                      static_cast<std::uint8_t>(compression), 0, 0, 0};
        b.resize(54, 0);
        return Join({b, pixels});
    };
    const ByteList rows(24, 7);
    EXPECT_TRUE(PictureDataComplete(bitmap(2, 0, rows)));
    EXPECT_TRUE(PictureDataComplete(bitmap(-2, 0, rows)));  // stored top down
    EXPECT_FALSE(PictureDataComplete(bitmap(2, 0, Cut(rows, 23))));
    EXPECT_FALSE(PictureDataComplete(bitmap(3, 0, rows)));

    // Run-length codes: a run, a literal run of three (padded), a move, the end.
    const ByteList rle8 = {2, 5, 0, 3, 1, 2, 3, 0, 0, 2, 1, 0, 0, 0, 1, 4, 0, 1};
    EXPECT_TRUE(PictureDataComplete(bitmap(2, 1, rle8)));
    for (std::size_t size = 0; size < rle8.size(); ++size)
        EXPECT_FALSE(PictureDataComplete(bitmap(2, 1, Cut(rle8, size)))) << size;
    // Four bits a pixel: a literal run of five pixels takes three bytes, padded to four.
    const ByteList rle4 = {0, 5, 0x12, 0x34, 0x50, 0, 0, 1};
    EXPECT_TRUE(PictureDataComplete(bitmap(2, 2, rle4)));
    EXPECT_FALSE(PictureDataComplete(bitmap(2, 2, Cut(rle4, 7))));
}

TEST(PictureCompleteness, GifHoldsItsFirstImage) {
    const ByteList head = {'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 255, 255, 255};
    const ByteList comment = {0x21, 0xFE, 3, 'h', 'i', '!', 0};
    const ByteList image = {0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0};
    const ByteList second = {0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0};
    const ByteList gif = Join({head, comment, image, second, {0x3B}});
    EXPECT_TRUE(PictureDataComplete(gif));
    const std::size_t firstEnd = head.size() + comment.size() + image.size();
    for (std::size_t size = 6; size < firstEnd; ++size)
        EXPECT_FALSE(PictureDataComplete(Cut(gif, size))) << size;
    // The game shows the first image only; a cut in the second leaves it whole.
    EXPECT_TRUE(PictureDataComplete(Cut(gif, firstEnd + 3)));
    // No image at all.
    EXPECT_FALSE(PictureDataComplete(Join({head, {0x3B}})));
}

TEST(PictureCompleteness, OtherKindsAreLeftToTheirDecoders) {
    EXPECT_TRUE(PictureDataComplete(ByteList{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}));
    EXPECT_TRUE(PictureDataComplete(ByteList{'R', 'I', 'F', 'F'}));
    EXPECT_TRUE(PictureDataComplete(ByteList{}));
}

namespace {

ByteList Photo(const char* name) {
    std::ifstream in(std::string(JIGSAW_PHOTOS_DIR "/") + name, std::ios::binary);
    return ByteList(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// HEIC and AVIF files as their encoders write them are told by their file-type
// box and hold together to their end; cut short anywhere, or with a box that
// claims more than the file holds, they do not.
TEST(PictureCompleteness, HeifBoxesRunWholeToTheEnd) {
    for (const char* name : {"photo.heic", "photo.avif", "photo-turned.avif"}) {
        SCOPED_TRACE(name);
        const ByteList file = Photo(name);
        ASSERT_GT(file.size(), 100u);
        EXPECT_EQ(files::SniffPictureKind(Cut(file, files::SniffLength)), files::PictureKind::Heif);
        EXPECT_TRUE(PictureDataComplete(file));
        for (const std::size_t size : {file.size() - 1, file.size() / 2, std::size_t{40}, std::size_t{20}})
            EXPECT_FALSE(PictureDataComplete(Cut(file, size))) << "cut at " << size;
        ByteList longer = file;
        longer.push_back(0);  // a stray byte after the last box
        EXPECT_FALSE(PictureDataComplete(longer));
    }
    // An MP4 video opens with a file-type box too, of brands that are no HEIF picture's.
    const ByteList video = {0, 0, 0, 24, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 2, 0,
                            'i', 's', 'o', 'm', 'm', 'p', '4', '1'};
    EXPECT_EQ(files::SniffPictureKind(video), files::PictureKind::Other);
}
