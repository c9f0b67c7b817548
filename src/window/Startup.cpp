#include "window/Startup.h"

#include <QFileInfo>

#include "game/Texts.h"
#include "platform/MessageBox.h"
#include "window/JigsawWindow.h"

namespace window {

QString PrepareStart(JigsawWindow& w, const std::optional<QString>& pictureFile) {
    w.CentreOnScreen();
    if (!pictureFile) return {};
    // The path is kept with the game and saved with it, so it must not depend
    // on the folder the program happened to be started from.
    const QFileInfo file(*pictureFile);
    if (!w.StartWithPicture(file.absoluteFilePath()))
        return QString::fromStdString(game::PictureNotOpenedText(file.fileName().toStdString()));
    // Centred at the picture's own size; at Fit Screen the window keeps the
    // screen's corner.
    if (w.Layout().NormalScale()) w.CentreOnScreen();
    return {};
}

void ShowStart(JigsawWindow& w, const QString& trouble) {
    w.show();
    if (!trouble.isEmpty()) platform::MsgBox(&w, trouble, QString::fromStdString(game::ProgramTitle));
}

}  // namespace window
