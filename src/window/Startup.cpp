#include "window/Startup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include "game/Texts.h"
#include "platform/MessageBox.h"
#include "window/JigsawWindow.h"

namespace window {

namespace {
// At Normal scale the window opens in the middle of the screen; at Fit Screen
// (a picture too big for the screen) it keeps the screen's corner. Under
// Wayland the desktop chooses where it opens.
void Place(JigsawWindow& w) {
    if (w.Layout().NormalScale()) w.Layout().CentreOnScreen();
}
}  // namespace

void Start(JigsawWindow& w, const std::optional<QString>& pictureFile,
           std::function<void(const QString& trouble)> started) {
    Place(w);
    w.show();
    if (!pictureFile) {
        QMetaObject::invokeMethod(&w, [started = std::move(started)] { started({}); }, Qt::QueuedConnection);
        return;
    }
    // The path is kept with the game and saved with it, so it must not depend
    // on the folder the program happened to be started from.
    const QFileInfo file(*pictureFile);
    w.StartWithPicture(file.absoluteFilePath(), [&w, name = file.fileName(), started = std::move(started)](bool dealt) {
        if (!dealt) {
            started(QCoreApplication::translate(game::TextContext, game::PictureNotOpenedPattern).arg(name));
            return;
        }
        Place(w);  // again, for the picture's size
        started({});
    });
}

void TellTrouble(JigsawWindow& w, const QString& trouble) {
    platform::ShowMessage(&w, trouble, QCoreApplication::translate(game::TextContext, game::ProgramTitle));
}

}  // namespace window
