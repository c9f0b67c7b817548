#pragma once

#include <QObject>

namespace files {
struct PictureOffer;
}
namespace platform {
class MenuItem;
}

namespace window {

// The picture on the clipboard, for File > Paste Picture: the item is greyed
// out while the clipboard holds nothing that looks like a picture (a copied
// picture file, or picture data), and follows every change of the clipboard.
class ClipboardPicture : public QObject {
public:
    explicit ClipboardPicture(platform::MenuItem* pastePicture);

    // A copy of what the clipboard holds now.
    files::PictureOffer Offer() const;

private:
    void Follow();

    platform::MenuItem* item_;
};

}  // namespace window
