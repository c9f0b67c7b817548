// Starts a game in the given folder, deals it at 12 x 12 pieces and saves it
// while the system lets this process write only the first few bytes of any file:
// the write that crosses that limit makes the system kill the process on the
// spot, in the middle of writing the saved game.
//
//   interrupted_save FOLDER BYTES
//
// Exits 0 only if the Save came through alive, which it should not.
#include <QApplication>
#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

#include "game/Random.h"
#include "platform/Desktop.h"
#include "window/JigsawWindow.h"

namespace {
// The real desktop, with the given folder standing for the program's own.
class DesktopInFolder final : public platform::Desktop {
public:
    explicit DesktopInFolder(QString folder) : folder_(std::move(folder)) {}
    QSizeF ScreenSize() const override { return real_.ScreenSize(); }
    QString ProgramFolder() const override { return folder_; }
    QString DataFolder() const override { return folder_; }
    void Chime() override {}
    void EndProgram() override {}

private:
    platform::QtDesktop real_;
    QString folder_;
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    alarm(60);  // should the Save hang instead (a message box nobody answers), end anyway
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopInFolder desktop(QString::fromLocal8Bit(argv[1]));
    game::Random deals;
    window::JigsawWindow w(desktop, deals);
    w.Menu().piecesPerSide[12]->Action()->trigger();

    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    const auto bytes = static_cast<rlim_t>(std::strtoul(argv[2], nullptr, 10));
    const rlimit fileSize{bytes, bytes};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return 3;

    w.Menu().save->Action()->trigger();
    return 0;
}
