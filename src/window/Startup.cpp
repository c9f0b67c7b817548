#include "window/Startup.h"

#include <QCoreApplication>
#include <QFileInfo>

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

QString PrepareStart(JigsawWindow& w, const std::optional<QString>& pictureFile) {
    Place(w);
    if (!pictureFile) return {};
    // The path is kept with the game and saved with it, so it must not depend
    // on the folder the program happened to be started from.
    const QFileInfo file(*pictureFile);
    if (!w.StartWithPicture(file.absoluteFilePath()))
        return QCoreApplication::translate(game::TextContext, game::PictureNotOpenedPattern).arg(file.fileName());
    Place(w);  // again, for the picture's size
    return {};
}

void ShowStart(JigsawWindow& w, const QString& trouble) {
    w.show();
    if (!trouble.isEmpty()) platform::ShowMessage(&w, trouble, QCoreApplication::translate(game::TextContext, game::ProgramTitle));
}

}  // namespace window
