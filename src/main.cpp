#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/Random.h"
#include "platform/Desktop.h"
#include "platform/Language.h"
#include "startup/CommandLine.h"
#include "window/JigsawWindow.h"
#include "window/Startup.h"

namespace {

startup::CommandLine ReadCommandLine(int argc, char** argv) {
    return startup::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}

int CommandLineMistake(const std::string& what) {
    std::fprintf(stderr, "jigsaw: %s\nTry 'jigsaw --help' for more information.\n", what.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version answer before Qt starts, so they need no display.
    const startup::CommandLine early = ReadCommandLine(argc, argv);
    if (early.help) {
        // In the player's language, still without a display.
        QCoreApplication words(argc, argv);
        platform::UsePlayersLanguage();
        std::fputs(QCoreApplication::translate("startup", startup::HelpWords).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (early.version) {
        std::fputs(startup::VersionText().c_str(), stdout);
        return 0;
    }
    if (!early.error.empty()) return CommandLineMistake(early.error);

    // `jigsaw --screenshot FILE`: start as usual, render the whole window into a
    // PNG and leave. Needs no display.
    if (early.screenshot && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Jigsaw"));
    QApplication::setApplicationVersion(QStringLiteral(JIGSAW_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(JIGSAW_APP_ID));
    // Before any window is made: every text, and the layout's direction, in the
    // one language chosen.
    platform::UsePlayersLanguage();

    // Qt has taken its own options out of argv: anything unknown left is a mistake.
    const startup::CommandLine line = ReadCommandLine(argc, argv);
    if (!line.unrecognised.empty()) return CommandLineMistake(line.unrecognised);

    platform::QtDesktop desktop;
    game::Random random;
    window::JigsawWindow window(desktop, random);
    std::optional<QString> picture;
    if (line.picture) picture = QFile::decodeName(QByteArray::fromStdString(*line.picture));

    if (line.screenshot) {
        int result = 0;
        window::Start(window, picture, [&](const QString& trouble) {
            // Nobody is there to answer a message box: the words go to standard error.
            if (!trouble.isEmpty()) std::fprintf(stderr, "jigsaw: %s\n", trouble.toLocal8Bit().constData());
            QApplication::processEvents();
            const QPixmap shot = window.grab();
            if (!shot.save(QString::fromLocal8Bit(line.screenshot->c_str()), "PNG")) {
                std::fprintf(stderr, "jigsaw: could not write %s\n", line.screenshot->c_str());
                result = 1;
            }
            QApplication::exit(result);
        });
        QApplication::exec();
        return result;
    }

    window::Start(window, picture, [&window](const QString& trouble) {
        if (!trouble.isEmpty()) window::TellTrouble(window, trouble);
    });
    return QApplication::exec();
}
