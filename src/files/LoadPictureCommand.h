#pragma once

#include <QString>

#include "platform/CommonDialog.h"

namespace window {
class JigsawWindow;
}

namespace files {

// The Load Picture command: the player chooses a picture file, which becomes the
// source picture (drawn over white, so that transparent parts show white); the
// window is laid out for its size and a new puzzle is dealt from it with the
// same number of pieces. Cancel, or a file that cannot be read or decoded,
// changes nothing and shows nothing.
class LoadPictureCommand {
public:
    explicit LoadPictureCommand(window::JigsawWindow& window);

    void mnuLoadPicture_Click();

    // What the command does with the file chosen in the dialog (its full path and
    // its name without the folder). False, with nothing changed, when the file
    // cannot be read or decoded.
    bool UsePictureFile(const QString& fileName, const QString& fileTitle);

    // The open dialog, kept for the life of the window so that it remembers the
    // last file chosen.
    platform::CommonDialog CommonDialog1;

    // The dialog's entries: the picture kinds of old first, then what else the
    // image readers know.
    static QString PictureFilter();

private:
    window::JigsawWindow& w_;
};

}  // namespace files
