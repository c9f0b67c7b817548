#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "files/PictureFile.h"
#include "fixtures/PictureFixtures.h"

using namespace fixtures;

namespace {

// Writes bytes to a file in a fresh folder and reads it back as a picture.
class PictureFile : public ::testing::Test {
protected:
    std::optional<QImage> Read(const QByteArray& bytes, const QString& name = "picture.dat") {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        return files::ReadPictureFile(path);
    }
    QTemporaryDir dir_;
};

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// Colours close enough for lossy formats and smoothed edges.
::testing::AssertionResult Near(const QColor& got, const QColor& want, int tolerance = 24) {
    if (std::abs(got.red() - want.red()) <= tolerance &&
        std::abs(got.green() - want.green()) <= tolerance &&
        std::abs(got.blue() - want.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << got.name().toStdString() << " is not near "
                                         << want.name().toStdString();
}

struct Expected {
    QSize size;
    std::vector<std::tuple<int, int, QColor>> pixels;  // over white
};

}  // namespace

// Every kind decodes from its content, whatever the file is called: the names
// here all end in ".dat".
TEST_F(PictureFile, EveryKindDecodesToItsSizeAndColours) {
    const Expected bitmapRows{{4, 2}, {{0, 0, Green}, {1, 0, Green}, {2, 0, Blue}, {3, 0, Blue},
                                       {0, 1, Red}, {1, 1, Green}, {2, 1, Red}, {3, 1, Green}}};
    const Expected drawing{{40, 20}, {{5, 10, Red}, {15, 5, Red}, {25, 10, White}, {35, 15, White}}};
    const Expected blocks{{64, 16}, {{8, 8, Red}, {24, 4, Green}, {40, 12, Blue}, {56, 8, White}}};
    const std::vector<std::tuple<const char*, QByteArray, Expected>> cases = {
        {"RLE8 bitmap", Rle8Bitmap(), bitmapRows},
        {"RLE4 bitmap", Rle4Bitmap(), bitmapRows},
        {"GIF, first frame; transparent shows white", TwoFrameGif(),
         {{4, 2}, {{0, 0, Red}, {1, 0, Red}, {2, 0, White}, {3, 0, White},
                   {0, 1, Blue}, {3, 1, Green}}}},
        {"icon, largest image", IconOrCursor(1), {{4, 4}, {{0, 0, Red}, {1, 3, Red}, {2, 0, White}, {3, 3, White}}}},
        {"cursor, largest image", IconOrCursor(2), {{4, 4}, {{0, 0, Red}, {1, 3, Red}, {2, 0, White}, {3, 3, White}}}},
        {"placeable WMF", PlaceableWmf(), drawing},
        {"plain WMF", PlainWmf(), drawing},
        {"EMF", Emf(), drawing},
        {"JPEG", WrittenByQt("jpg"), blocks},
        {"PNG", WrittenByQt("png"), blocks},
        {"WebP", WrittenByQt("webp"), blocks},
        {"TIFF", WrittenByQt("tiff"), blocks},
        {"plain bitmap", WrittenByQt("bmp"), blocks},
    };
    for (const auto& [what, bytes, want] : cases) {
        SCOPED_TRACE(what);
        const std::optional<QImage> image = Read(bytes);
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->size(), want.size);
        const QImage plain = files::OverWhite(*image);
        EXPECT_FALSE(plain.hasAlphaChannel());
        for (const auto& [x, y, colour] : want.pixels)
            EXPECT_TRUE(Near(At(plain, x, y), colour)) << "at " << x << ", " << y;
    }
}

TEST_F(PictureFile, DamagedForeignAndOversizedFilesGiveNothing) {
    const QByteArray jpeg = WrittenByQt("jpg", 64, 64);
    // An EMF whose header text (100 UTF-16 letters at byte 88) runs past the file;
    // the converter would read beyond its buffer.
    QByteArray longText = Emf();
    longText[60] = 100;  // letters
    longText[64] = 88;   // offset
    QByteArray unended = Emf();
    unended.chop(20);  // without its end record
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", QByteArray()},
        {"text", QByteArray("This is a letter, not a picture.\n")},
        {"JPEG cut after its header", jpeg.left(40)},
        {"GIF cut short", TwoFrameGif().left(30)},
        {"bitmap header only", BitmapHeaderOnly(4, 2)},
        {"icon directory only", IconOrCursor(1).left(38)},
        {"WMF header only", PlaceableWmf().left(40)},
        {"EMF header only", Emf().left(88)},
        {"EMF text past the end", longText},
        {"EMF without its end", unended},
        {"bitmap claiming 40000 x 10", BitmapHeaderOnly(40000, 10)},
        {"bitmap claiming 20000 x 20000", BitmapHeaderOnly(20000, 20000)},
        {"WMF claiming 30000 inches", HugePlaceableWmf()},
        {"EMF claiming 20 km", HugeEmf()},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(Read(bytes).has_value());
    }
}

TEST_F(PictureFile, MissingFileGivesNothing) {
    EXPECT_FALSE(files::ReadPictureFile(dir_.filePath("nowhere.jpg")).has_value());
}

// A 24-megapixel camera picture is well within the limits.
TEST_F(PictureFile, LargePhotographDecodes) {
    const std::optional<QImage> image = Read(WrittenByQt("jpg", 6000, 4000), "photo.jpg");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size(), QSize(6000, 4000));
}

namespace {

// The flags the kernel keeps for the memory mapping that holds `address`
// (VmFlags in /proc/self/smaps; "hg": advised to use huge pages).
std::string MappingFlags(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream range(line);
        if (range >> std::hex >> from >> dash >> to && dash == '-' && line.find(' ') != std::string::npos &&
            line.find(':') > line.find(' ')) {
            inside = from <= at && at < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return {};
}

}  // namespace

// A large picture is decoded into memory of the game's own, which the kernel is
// asked to back with huge pages: the pixels are those Qt's reader gives alone,
// for every kind of image it makes (colour, grey, with an alpha channel).
TEST_F(PictureFile, LargePicturesDecodeIntoHugePagesToTheSamePixels) {
    const struct {
        const char* format;
        QImage::Format kind;
    } cases[] = {{"jpg", QImage::Format_RGB32}, {"jpg", QImage::Format_Grayscale8}, {"png", QImage::Format_ARGB32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(int(c.kind)));
        // 2600 x 1800 pixels: some 18 MB at four bytes a pixel, 4.7 MB in grey.
        QImage made = WavyPhotograph(2600, 1800, 23, 17).convertToFormat(c.kind);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(made.save(&out, c.format, 90));
        const std::optional<QImage> image = Read(bytes, QStringLiteral("large.") + c.format);
        ASSERT_TRUE(image.has_value());
        QBuffer in(&bytes);
        const QImage plain = QImageReader(&in).read();
        ASSERT_EQ(image->format(), plain.format());
        EXPECT_TRUE(*image == plain) << "the same pixels as Qt's reader gives";
        const bool advised = MappingFlags(image->constBits()).find(" hg") != std::string::npos;
        const bool large = image->sizeInBytes() >= 16 << 20;
        if (QFile::exists(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"))) {
            EXPECT_EQ(advised, large) << MappingFlags(image->constBits());
        }
    }
}

// The readers' limit on the memory a picture may take holds for the pictures
// decoded into huge pages too: a 16-bit picture takes eight bytes a pixel, so it
// can be within the pixel limit and still too big. Shown with the limit lowered
// to 16 MB and a picture of some 18 MB, refused as Qt's reader refuses it, while
// one a little smaller still reads.
TEST_F(PictureFile, PicturesBeyondTheReadersMemoryLimitAreRefused) {
    ASSERT_TRUE(Read(WrittenByQt("png")).has_value());  // the game's own limit set first
    const int gameLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);
    for (const int side : {1500, 1400}) {
        SCOPED_TRACE(side);
        QImage made(side, side, QImage::Format_RGBA64);
        made.fill(QColor(200, 100, 50, 128));
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(made.save(&out, "png"));
        QBuffer in(&bytes);
        const bool qtReads = !QImageReader(&in).read().isNull();
        EXPECT_EQ(qtReads, side == 1400);
        EXPECT_EQ(Read(bytes, QStringLiteral("deep.png")).has_value(), qtReads);
    }
    QImageReader::setAllocationLimit(gameLimit);
}

// A picture the decoder cannot read to its end is no picture, though some
// decoders would fill in the missing part; the whole file it was cut from reads.
TEST_F(PictureFile, PicturesCutShortOrDamagedGiveNothing) {
    for (const Damaged& d : DamagedPictures()) {
        SCOPED_TRACE(d.what);
        EXPECT_FALSE(Read(d.bytes, d.name).has_value());
        EXPECT_TRUE(Read(d.whole, d.name).has_value());
    }
}
