// A long random game on the real window: tens of thousands of presses, moves
// and releases with every button and key, menu commands, dialogs answered every
// way, saved games good and bad, pictures dropped on the window and pasted (good,
// bad and none), and answers on the question bar. After every event the game
// must still be sound (see Invariants.h).
//
//   JIGSAW_SOAK_SEED     the generator's seed (a fixed one by default)
//   JIGSAW_SOAK_EVENTS   how many events to play (20000 by default)
//   JIGSAW_SOAK_PRINTER  "server": Print goes to the tests' print server;
//                        "none": there is no printer; unset: Print is left out
//   JIGSAW_SOAK_LOG      set: every event is written out as it is played
//
// A failure names the seed and the event's number: the same seed and that
// number of events play the same game up to the fault.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QTemporaryDir>
#include <deque>
#include <iostream>

#include "support/TestDesktop.h"
#include "soak/Invariants.h"
#include "soak/RandomPlayer.h"
#include "support/Driver.h"

namespace {

constexpr std::uint64_t DefaultSeed = 20261216;
constexpr int DefaultEvents = 20000;

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    bool ok = false;
    const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

soak::Printing PrintingFromEnvironment() {
    const QString printer = qEnvironmentVariable("JIGSAW_SOAK_PRINTER");
    if (printer == QStringLiteral("server")) return soak::Printing::ToPrintServer;
    if (printer == QStringLiteral("none")) return soak::Printing::NoPrinter;
    return soak::Printing::LeftOut;
}

// Warnings the soak brings about on purpose, again and again: the test library's
// about events outside the window, the offscreen platform's on every resize, and
// the PNG reader's about the broken files it is given.
QtMessageHandler previousHandler = nullptr;
void QuietAboutOutsideEvents(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QStringLiteral("occurs outside target window"))) return;
    // The offscreen platform says so on every resize of a window.
    if (text.contains(QStringLiteral("does not support propagateSizeHints"))) return;
    if (text.startsWith(QStringLiteral("libpng error"))) return;
    if (previousHandler) previousHandler(type, context, text);
}

// The jobs the print server has printed so far.
int PrintedJobs() {
    const QDir out(qEnvironmentVariable("JIGSAW_PRINT_OUT"));
    return static_cast<int>(out.entryList({QStringLiteral("job-*.pdf")}, QDir::Files).size());
}

// Waits until the print server has printed `count` jobs, so that none of the
// soak's comes out later among another test's; false when they do not come.
bool WaitForPrintedJobs(int count) {
    QElapsedTimer clock;
    clock.start();
    while (PrintedJobs() < count) {
        if (clock.elapsed() > 180000) return false;
        QThread::msleep(200);
    }
    return true;
}

}  // namespace

TEST(Soak, RandomPlayKeepsTheGameSound) {
    const std::uint64_t seed = EnvNumber("JIGSAW_SOAK_SEED", DefaultSeed);
    const auto events = static_cast<int>(EnvNumber("JIGSAW_SOAK_EVENTS", DefaultEvents));
    const bool log = !qEnvironmentVariableIsEmpty("JIGSAW_SOAK_LOG");
    previousHandler = qInstallMessageHandler(QuietAboutOutsideEvents);

    // The program's folder, where the saved game goes, is a scratch folder.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    driver::Desktop().folder = QString(folder.path());
    // Pictures dropped or pasted as data are kept in a folder of their own there.
    driver::Desktop().dataFolder = QDir(folder.path()).filePath(QStringLiteral("data"));
    // Deals drawn from the seed too, so that a run can be played again.
    game::Random deals(seed, [tick = std::uint64_t{0}]() mutable { return ++tick; });
    auto w = driver::OpenGame(&deals);
    const soak::Printing printing = PrintingFromEnvironment();
    soak::RandomPlayer player(*w, seed, printing, folder.path());
    const int jobsBefore = printing == soak::Printing::ToPrintServer ? PrintedJobs() : 0;

    QElapsedTimer clock;
    clock.start();
    std::deque<std::string> recent;
    int finished = 0, onClosedBoard = 0;
    for (int n = 1; n <= events; ++n) {
        const bool closedBefore = w->Game().OutOfPlace() == 0;
        const bool questionBefore = w->QuestionBar()->Visible();
        const std::vector<int> boardBefore = w->Game().Pieces().PieceInCell();
        const bool draggingBefore = w->Game().Dragging(), selectionBefore = w->Game().HasSelection();

        const soak::Event event = player.PlayOne();
        if (log) std::cout << n << ": " << event.description << std::endl;
        recent.push_back(std::to_string(n) + ": " + event.description);
        if (recent.size() > 12) recent.pop_front();

        std::vector<std::string> broken = soak::BrokenInvariants(*w);
        for (std::string& problem : player.TakeProblems()) broken.push_back(std::move(problem));
        if ((event.mouse || event.key) && closedBefore) {
            if (w->Game().Pieces().PieceInCell() != boardBefore || w->Game().OutOfPlace() != 0)
                broken.push_back(std::string(event.mouse ? "a mouse event" : "a key") +
                                 " changed the board while it was closed to play");
            if (w->Game().Dragging() && !draggingBefore)
                broken.push_back("a piece was lifted while the board was closed to play");
            if (!selectionBefore && w->Game().HasSelection())
                broken.push_back("a piece was selected while the board was closed to play");
        }
        if (!questionBefore && w->QuestionBar()->Visible()) ++finished;
        if (event.mouse && closedBefore) ++onClosedBoard;

        if (!broken.empty()) {
            std::string what;
            for (const std::string& b : broken) what += "\n  " + b;
            std::string lately;
            for (const std::string& r : recent) lately += "\n  " + r;
            player.LetGo();
            FAIL() << "Seed " << seed << ", event " << n << " (" << event.description << "):" << what
                   << "\nThe last events:" << lately << "\nTo play it again: JIGSAW_SOAK_SEED=" << seed
                   << " JIGSAW_SOAK_EVENTS=" << n << " JIGSAW_SOAK_LOG=1";
        }
    }
    player.LetGo();
    QApplication::processEvents();
    if (printing == soak::Printing::ToPrintServer) {
        const auto it = player.Tally().find("Print");
        const int prints = it == player.Tally().end() ? 0 : it->second;
        EXPECT_TRUE(WaitForPrintedJobs(jobsBefore + prints))
            << prints << " prints, but the print server printed " << PrintedJobs() - jobsBefore;
    }

    std::cout << "Soak: " << events << " events from seed " << seed << " in "
              << static_cast<double>(clock.elapsed()) / 1000 << " s; the finished picture came up " << finished
              << " times, and " << onClosedBoard
              << " mouse events came while the board was closed to play.\nEvents played:";
    for (const auto& [kind, count] : player.Tally()) std::cout << "\n  " << kind << ": " << count;
    std::cout << std::endl;
    driver::Desktop().folder.clear();
    driver::Desktop().dataFolder.clear();
    qInstallMessageHandler(previousHandler);
}
