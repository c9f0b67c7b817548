#include <gtest/gtest.h>

#include "window/rules/FingerPress.h"

using window::FingerGesture;
using window::FingerPress;
using window::Point;

namespace {
constexpr float Distance = 150;  // 10 pixels, in twips
}  // namespace

TEST(FingerPress, WhatAFingerBecomes) {
    // Moves are offsets from where the finger came down; `hold` runs the hold
    // time out after them.
    struct Case {
        const char* name;
        std::vector<Point> moves;
        bool hold;
        FingerGesture was;
    };
    const Case cases[] = {
        {"still", {}, false, FingerGesture::Tap},
        {"wobbling under the distance", {{60, -45}, {-75, 60}, {149, 0}, {0, -149}}, false, FingerGesture::Tap},
        // Both axes count together, as for the platform's drags.
        {"75 + 75 reaches it", {{75, 75}}, false, FingerGesture::Drag},
        {"straight out", {{0, 150}}, false, FingerGesture::Drag},
        {"back again is still a drag", {{300, 0}, {0, 0}}, false, FingerGesture::Drag},
        {"still, then held", {}, true, FingerGesture::Hold},
        {"wobbling, then held", {{90, 30}}, true, FingerGesture::Hold},
        {"a drag resting still is no hold", {{400, 0}}, true, FingerGesture::Drag},
    };
    for (const Case& c : cases) {
        FingerPress f;
        f.Down({3000, 2000}, Distance);
        EXPECT_EQ(f.Gesture(), FingerGesture::Undecided) << c.name;
        for (const Point& by : c.moves) f.Moved({3000 + by.x, 2000 + by.y});
        if (c.hold) f.HoldTimeOver();
        EXPECT_EQ(f.Up(), c.was) << c.name;
        EXPECT_EQ(f.Gesture(), FingerGesture::None) << c.name;
        EXPECT_EQ(f.Start(), (Point{3000, 2000})) << c.name;
    }
}

TEST(FingerPress, EachChangeIsToldOnce) {
    FingerPress f;
    f.Down({0, 0}, Distance);
    EXPECT_FALSE(f.Moved({100, 0}));
    EXPECT_TRUE(f.Moved({200, 0}));   // becomes a drag
    EXPECT_FALSE(f.Moved({400, 0}));  // already one
    EXPECT_FALSE(f.HoldTimeOver());

    f.Down({0, 0}, Distance);
    EXPECT_TRUE(f.HoldTimeOver());
    EXPECT_FALSE(f.HoldTimeOver());
    EXPECT_FALSE(f.Moved({900, 900}));  // a hold that moves stays a hold
    EXPECT_EQ(f.Up(), FingerGesture::Hold);

    // Nothing down: nothing to become.
    EXPECT_FALSE(f.Moved({900, 900}));
    EXPECT_FALSE(f.HoldTimeOver());
    EXPECT_EQ(f.Up(), FingerGesture::None);
}

TEST(FingerPress, FingerTargets) {
    // 9 mm: 34.02 pixels at 96 dots per inch; never less on a coarser screen.
    EXPECT_EQ(window::FingerPixels(96), 35);
    EXPECT_EQ(window::FingerPixels(72), 35);
    EXPECT_EQ(window::FingerPixels(192), 69);
}
