/*
 * Keeps one menu item enabled while the clipboard's data passes for a picture, and hands out an
 * offer on request.
 */
#include "window/ClipboardPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "files/PictureOffer.h"
#include "platform/MenuItem.h"

namespace window {

ClipboardPicture::ClipboardPicture(platform::MenuItem* pastePicture)
    : item_(pastePicture) {
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, [this] { Follow(); });
    // The signal tells only of later changes, so what is there already is looked at now.
    Follow();
}

void ClipboardPicture::Follow() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    item_->SetEnabled(data && files::OffersPicture(*data));
}

files::PictureOffer ClipboardPicture::Offer() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? files::TakeOffer(*data) : files::PictureOffer{};
}

}  // namespace window
