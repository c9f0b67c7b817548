// The window's sizes under a real Wayland compositor, as the compositor has
// them, and the program's name there. Compositors place windows themselves:
// no test here asks where a window lies.
#include <gtest/gtest.h>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <optional>
#include <unistd.h>

#include "support/Driver.h"
#include "wayland/Wayland.h"

void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }

namespace {

using window::JigsawWindow;

// How long the compositor may take to show or resize the window before a test
// gives up on it (the waits end as soon as it has).
constexpr int CompositorPatience = 60000;

QSize LaidOut(const JigsawWindow& w) {
    return {static_cast<int>(std::lround(w.Width() / platform::TwipsPerPixel)), static_cast<int>(std::lround(w.Height() / platform::TwipsPerPixel))};
}

// sway's record of the window of process `pid`, from its IPC.
std::optional<QJsonObject> SwayWindow(qint64 pid) {
    bool ok = false;
    const QByteArray tree = wayland::Compositor().Run(QStringLiteral("swaymsg"), {"-r", "-t", "get_tree"}, &ok);
    if (!ok) return std::nullopt;
    std::vector<QJsonObject> todo{QJsonDocument::fromJson(tree).object()};
    while (!todo.empty()) {
        const QJsonObject node = todo.back();
        todo.pop_back();
        if (node.value(QLatin1String("pid")).toInteger() == pid) return node;
        for (const char* list : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(list)).toArray()) todo.push_back(child.toObject());
    }
    return std::nullopt;
}

QSize SizeOf(const QJsonValue& rect) {
    return {rect[QLatin1String("width")].toInt(), rect[QLatin1String("height")].toInt()};
}

// The window as the compositor shows it.
struct Shown {
    QSize content;  // the window's own surface
    QSize outer;    // with its frame, whoever draws it
};

// Under sway, from its IPC: the window, and the border and title sway draws
// round it. weston tells clients nothing of their windows: there the frame is
// Qt's own, which Qt draws and measures itself.
std::optional<Shown> Measure(const JigsawWindow& w, qint64 pid = getpid()) {
    if (!wayland::UnderSway()) return Shown{w.size(), w.frameGeometry().size()};
    const std::optional<QJsonObject> node = SwayWindow(pid);
    if (!node) return std::nullopt;
    // `rect` holds the window and its border; the title lies above it.
    const QSize framed = SizeOf(node->value(QLatin1String("rect")));
    const int title = SizeOf(node->value(QLatin1String("deco_rect"))).height();
    return Shown{SizeOf(node->value(QLatin1String("window_rect"))), QSize(framed.width(), framed.height() + title)};
}

// Once the compositor shows the window at the size the layout asked for (the
// window's own surface where the compositor draws the frame unseen), and a
// little longer, so that a size right only for a moment does not pass.
Shown Settled(const JigsawWindow& w) {
    auto done = [&] {
        const std::optional<Shown> s = Measure(w);
        if (!s) return false;
        return wayland::UnderSway() ? s->content == LaidOut(w) : s->outer == LaidOut(w);
    };
    static_cast<void>(QTest::qWaitFor(done, CompositorPatience));
    QTest::qWait(300);
    const std::optional<Shown> s = Measure(w);
    EXPECT_TRUE(s) << "the compositor does not know the window";
    return s.value_or(Shown{});
}

std::unique_ptr<JigsawWindow> StartGame(const QString& picture = {}) {
    auto w = driver::OpenUnshown();
    if (!picture.isEmpty()) {
        EXPECT_TRUE(driver::StartWithPicture(*w, picture));
    }
    if (w->Layout().NormalScale()) w->Layout().CentreOnScreen();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get(), CompositorPatience));
    return w;
}

// The size the layout asked for, frame included where the program knows the
// frame: Qt's title under weston; under sway the window's own surface, with
// sway's title and border round it.
void ExpectLaidOut(const JigsawWindow& w, const Shown& s, const char* when) {
    const QMargins frame = w.windowHandle()->frameMargins();
    if (wayland::UnderSway()) {
        EXPECT_EQ(frame, QMargins()) << when << ": sway draws the title, not Qt";
        EXPECT_EQ(s.content, LaidOut(w)) << when;
        EXPECT_GT(s.outer.height(), s.content.height()) << when << ": sway's title";
    } else {
        EXPECT_GT(frame.top(), frame.bottom()) << when << ": Qt draws the title";
        EXPECT_EQ(s.outer, LaidOut(w)) << when;
    }
}

// Fit Screen: no larger than the screen, frame and title included, and as
// large as it allows in one direction (less room for a title the program
// cannot see, and whole pixels).
void ExpectFitsTheScreen(const Shown& s, const char* when) {
    const QSize output = wayland::Compositor().Output();
    EXPECT_LE(s.outer.width(), output.width()) << when;
    EXPECT_LE(s.outer.height(), output.height()) << when;
    EXPECT_TRUE(s.outer.width() >= output.width() - 40 || s.outer.height() >= output.height() - 40)
        << when << ": " << s.outer.width() << " x " << s.outer.height();
}

}  // namespace

TEST(WaylandWindow, SizesAtStartUpAtFitScreenAndBackAtNormal) {
    auto w = StartGame();
    const Shown start = Settled(*w);
    ExpectLaidOut(*w, start, "start-up");
    EXPECT_EQ(w->size(), wayland::UnderSway() ? QSize(431, 385) : QSize(431 - 6, 385 - 33));

    driver::Choose(w->Menu().fitScreen);
    const Shown fit = Settled(*w);
    ExpectLaidOut(*w, fit, "Fit Screen");
    ExpectFitsTheScreen(fit, "Fit Screen");

    driver::Choose(w->Menu().normalScale);
    const Shown normal = Settled(*w);
    ExpectLaidOut(*w, normal, "Normal again");
    EXPECT_EQ(normal.outer, start.outer);
    // Nothing was read back as the window's place: there is none to be had.
    EXPECT_EQ(w->Layout().SavedLeft(), 0);
    EXPECT_EQ(w->Layout().SavedTop(), 0);
}

TEST(WaylandWindow, APictureTooBigForTheScreenOpensAtFitScreenWithinIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto w = StartGame(driver::WritePlainPicture(dir, 2000, 1500));
    ASSERT_FALSE(w->Layout().NormalScale());
    const Shown fit = Settled(*w);
    ExpectLaidOut(*w, fit, "a 2000 x 1500 picture");
    ExpectFitsTheScreen(fit, "a 2000 x 1500 picture");

    driver::Choose(w->Menu().normalScale);
    const Shown normal = Settled(*w);
    ExpectLaidOut(*w, normal, "its own size");
    EXPECT_GT(normal.content.width(), wayland::Compositor().Output().width());
}

// The program itself, as the desktop starts it: the compositor knows it by the
// name of its desktop entry, from which it takes its icon and name.
TEST(WaylandWindow, TheProgramIsKnownByItsDesktopEntrysName) {
    if (!wayland::UnderSway()) GTEST_SKIP() << "weston tells nobody its windows' app ids";
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(JIGSAW_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(CompositorPatience));
    std::optional<QJsonObject> node;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            node = SwayWindow(game.processId());
            return node && SizeOf(node->value(QLatin1String("window_rect"))) == QSize(431, 385);
        },
        CompositorPatience));
    game.kill();
    game.waitForFinished(CompositorPatience);
    ASSERT_TRUE(node) << "sway never showed the game";
    EXPECT_EQ(node->value(QLatin1String("app_id")).toString(), QStringLiteral(JIGSAW_APP_ID));
    EXPECT_TRUE(node->value(QLatin1String("name")).toString().contains(QLatin1String("Squirrel")));
    // The layout's start-up size, the frame sway's own.
    EXPECT_EQ(SizeOf(node->value(QLatin1String("window_rect"))), QSize(431, 385));
}
