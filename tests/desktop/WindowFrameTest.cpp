#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "desktop/Desktop.h"
#include "desktop/OuterGeometry.h"
#include "support/Driver.h"
#include "support/MenuTitles.h"
#include "platform/Twips.h"

// Sizes and places in failure messages as a person reads them.
void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
}
void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ", " << p.y(); }

namespace {

using driver::WritePlainPicture;
using window::JigsawWindow;

// How long the window system may take to show, frame or resize the window
// before a test gives up on it (the waits end as soon as it has).
constexpr int WindowSystemPatience = 60000;

OuterGeometry Outer(const JigsawWindow& w) {
    return MeasureOuter(desktop::DisplayName(), static_cast<std::uint32_t>(w.winId()));
}

// Opens the game the way the program does: centred on the screen, then shown.
std::unique_ptr<JigsawWindow> StartGame() {
    auto w = driver::OpenUnshown();
    w->CentreOnScreen();
    w->show();
    // A busy machine may take a while to map and frame a window: wait for the
    // event, not a fixed time.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get(), WindowSystemPatience));
    return w;
}

// The window as it lies on the screen once the window system is done with it:
// framed when a window manager runs, at the size the layout asked for. Waits a
// little longer for anything still on its way (a frame, another size), so that
// a size that is right only for a moment does not pass.
OuterGeometry Settled(const JigsawWindow& w) {
    const QSize wanted(static_cast<int>(std::lround(w.Width() / platform::TwipsPerPixel)),
                       static_cast<int>(std::lround(w.Height() / platform::TwipsPerPixel)));
    // Not reaching it in time fails below, with the size it has.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const OuterGeometry o = Outer(w);
            return o.framed == desktop::WindowManagerRuns() && o.rect.size() == wanted;
        },
        WindowSystemPatience));
    QTest::qWait(300);
    return Outer(w);
}

// The outer size, frame included, is the layout's twips on whole pixels.
void ExpectLaidOut(const JigsawWindow& w, const OuterGeometry& o, const std::string& when) {
    EXPECT_EQ(o.framed, desktop::WindowManagerRuns()) << when;
    EXPECT_LE(std::abs(o.rect.width() - platform::TwipsToPixels(w.Width())), 0.5)
        << when << ": " << o.rect.width() << " pixels wide outside for " << w.Width() << " twips";
    EXPECT_LE(std::abs(o.rect.height() - platform::TwipsToPixels(w.Height())), 0.5)
        << when << ": " << o.rect.height() << " pixels high outside for " << w.Height() << " twips";
    // The program's own idea of where its window lies (Left and Top read it)
    // agrees with the window system's.
    EXPECT_EQ(w.frameGeometry(), o.rect) << when;
}

}  // namespace

TEST(WindowFrame, AtStartUpTheOuterSizeIsTheLaidOutOne) {
    auto w = StartGame();
    const OuterGeometry o = Settled(*w);
    ExpectLaidOut(*w, o, "start-up");
    EXPECT_EQ(o.rect.size(), QSize(431, 385));  // 6460 x 5770 twips
    // Centred on the 1024 x 768 screen, frame and all.
    EXPECT_EQ(o.rect.topLeft(), QPoint((1024 - 431) / 2, (768 - 385) / 2));
}

TEST(WindowFrame, FitScreenThenNormalKeepsTheLaidOutOuterSize) {
    auto w = StartGame();
    const OuterGeometry start = Settled(*w);
    ExpectLaidOut(*w, start, "start-up");

    driver::Choose(w->Menu().fitScreen);
    const OuterGeometry fit = Settled(*w);
    ExpectLaidOut(*w, fit, "Fit Screen");
    // The 400 x 274 picture at 960 x 657 pixels, in its own proportions, and
    // the window (14860 x 11515 twips) as large as the screen allows, in the corner.
    EXPECT_EQ(fit.rect, QRect(0, 0, 991, 768));

    driver::Choose(w->Menu().normalScale);
    const OuterGeometry normal = Settled(*w);
    ExpectLaidOut(*w, normal, "Normal again");
    EXPECT_EQ(normal.rect, start.rect) << "back in its place at its size";
}

TEST(WindowFrame, NarrowPicturesKeepEveryMenuTitleOnTheBar) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto w = StartGame();
    Settled(*w);
    struct Picture {
        int width, height;
    };
    for (const Picture p : {Picture{240, 180}, Picture{1, 1}, Picture{400, 274}}) {
        const std::string what = std::to_string(p.width) + " x " + std::to_string(p.height);
        driver::PickInDialog(WritePlainPicture(dir, p.width, p.height));
        driver::Choose(w->Menu().loadPicture);
        ASSERT_EQ(w->Game().PictureName(), std::to_string(p.width) + "x" + std::to_string(p.height)) << what;
        const OuterGeometry o = Settled(*w);
        ExpectLaidOut(*w, o, what);
        EXPECT_EQ(driver::HiddenMenuTitles(*w->menuBar()).join(", ").toStdString(), "") << what;
        EXPECT_GE(w->Width(), w->MenuBarWidth()) << what;
    }
}

// A picture that fits on the screen but is larger than the one before: the
// window, which stays where it was, would reach past the screen's edges, so it
// is moved back inside, no further than needed. One that lies inside stays.
TEST(WindowFrame, ALargerPictureKeepsTheWindowOnTheScreen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto w = StartGame();
    const OuterGeometry start = Settled(*w);
    ASSERT_EQ(start.rect.topLeft(), QPoint((1024 - 431) / 2, (768 - 385) / 2));

    // 900 x 600: a window of 931 x 711 pixels (13960 x 10660 twips), which
    // would reach from 296, 191 to 1227, 902.
    driver::PickInDialog(WritePlainPicture(dir, 900, 600));
    driver::Choose(w->Menu().loadPicture);
    ASSERT_TRUE(w->Layout().NormalScale());
    const OuterGeometry larger = Settled(*w);
    ExpectLaidOut(*w, larger, "900 x 600");
    EXPECT_EQ(larger.rect, QRect(1024 - 931, 768 - 711, 931, 711));

    // A smaller picture: the window lies inside and stays where it is.
    driver::PickInDialog(WritePlainPicture(dir, 300, 200));
    driver::Choose(w->Menu().loadPicture);
    const OuterGeometry smaller = Settled(*w);
    ExpectLaidOut(*w, smaller, "300 x 200");
    EXPECT_EQ(smaller.rect.topLeft(), larger.rect.topLeft());
}
