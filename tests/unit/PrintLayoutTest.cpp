#include <gtest/gtest.h>

#include "files/rules/PrintLayout.h"

using files::PageOrientation;
using files::PrintPlacement;

namespace {

// A page whose printable area is 8 by 10.5 inches.
constexpr float PortraitWidth = 11520, PortraitHeight = 15120;

struct Example {
    const char* name;
    float outerWidth, outerHeight;  // the picture box, border included
    float innerWidth, innerHeight;  // the picture itself
    PageOrientation printerBefore;  // how an earlier print left the printer
    PageOrientation expectedOrientation;
    float expectedScale;
    PrintPlacement centred;  // centred, offsets raised to the margin
    PrintPlacement printed;  // what goes on paper: kept inside the printable area
};

// The picture is shrunk only where the margin pushes it past the far edge: then
// it is as wide (or high) as the printable area less the margin, in proportion,
// and centred again.
const Example Examples[] = {
    {"WidePictureTurnsThePage", 6060, 4170, 6000, 4110, PageOrientation::Portrait,
     PageOrientation::Landscape, 2.52f,
     {720, 720, 15120, 10357.2f},
     {720, 828, 14400, 9864}},
    {"TallPictureStaysUpright", 4170, 6060, 4110, 6000, PageOrientation::Portrait,
     PageOrientation::Portrait, 2.52f,
     {720, 720, 10357.2f, 15120},
     {828, 720, 9864, 14400}},
    {"SquarePrintsUpright", 3060, 3060, 3000, 3000, PageOrientation::Portrait,
     PageOrientation::Portrait, 3.84f,
     {720, 1800, 11520, 11520},
     {720, 2160, 10800, 10800}},
    {"PrinterLeftTurnedMeasuresTheTurnedPage", 6060, 4170, 6000, 4110, PageOrientation::Landscape,
     PageOrientation::Landscape, 1.92f,
     {1800, 1814.4f, 11520, 7891.2f},
     {1800, 1814.4f, 11520, 7891.2f}},
};

float PageWidth(PageOrientation o) { return o == PageOrientation::Portrait ? PortraitWidth : PortraitHeight; }
float PageHeight(PageOrientation o) { return o == PageOrientation::Portrait ? PortraitHeight : PortraitWidth; }

void ExpectPlacement(const PrintPlacement& actual, const PrintPlacement& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.05);
    EXPECT_NEAR(actual.y, expected.y, 0.05);
    EXPECT_NEAR(actual.width, expected.width, 0.05);
    EXPECT_NEAR(actual.height, expected.height, 0.05);
}

}  // namespace

TEST(PrintLayout, Examples) {
    for (const Example& e : Examples) {
        SCOPED_TRACE(e.name);
        const PageOrientation o = files::ChooseOrientation(e.outerWidth, e.outerHeight);
        EXPECT_EQ(o, e.expectedOrientation);

        // The page is measured before the printer is turned...
        const files::PrintSize size = files::ScaleToPage(
            o, e.innerWidth, e.innerHeight, PageWidth(e.printerBefore), PageHeight(e.printerBefore));
        EXPECT_NEAR(size.scale, e.expectedScale, 1e-5);
        EXPECT_NEAR(size.width, e.centred.width, 0.05);
        EXPECT_NEAR(size.height, e.centred.height, 0.05);

        // ...and again after.
        const PrintPlacement centred = files::PlaceOnPage(size, PageWidth(o), PageHeight(o));
        ExpectPlacement(centred, e.centred);

        const auto printed = files::KeepInside(centred, PageWidth(o), PageHeight(o));
        ASSERT_TRUE(printed.has_value());
        ExpectPlacement(*printed, e.printed);
        EXPECT_LE(printed->x + printed->width, PageWidth(o) + 0.05f);
        EXPECT_LE(printed->y + printed->height, PageHeight(o) + 0.05f);
    }
}

TEST(PrintLayout, SmallPictureIsEnlargedToThePage) {
    const files::PrintSize size =
        files::ScaleToPage(PageOrientation::Portrait, 150, 300, PortraitWidth, PortraitHeight);
    EXPECT_FLOAT_EQ(size.scale, 50.4f);  // 15120 / 300: the height limits it
    EXPECT_FLOAT_EQ(size.height, 15120);
}

TEST(PrintLayout, OffsetsNeverGoBelowTheMargin) {
    // A picture wider than the page: centring alone would give a negative offset.
    const PrintPlacement p = files::PlaceOnPage({1, 20000, 100}, PortraitWidth, PortraitHeight);
    EXPECT_FLOAT_EQ(p.x, files::PrintMargin);
    EXPECT_FLOAT_EQ(p.y, (PortraitHeight - 100) / 2);
}

TEST(PrintLayout, NoRoomBeyondTheMarginPrintsNothing) {
    const PrintPlacement p = files::PlaceOnPage({1, 600, 600}, 700, 700);
    EXPECT_FALSE(files::KeepInside(p, 700, 700).has_value());
    EXPECT_FALSE(files::KeepInside(p, 720, 5000).has_value());
}
