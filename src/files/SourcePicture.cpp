/*
 * Keeps the picture in play as RGB32 together with the memory of the file it came from; Replace
 * sets both, so Recall is always asked about the current picture.
 */
#include "files/SourcePicture.h"

#include "platform/Twips.h"

namespace files {

SourcePicture::SourcePicture(QImage picture) { Replace(std::move(picture)); }

float SourcePicture::Width() const {
    // At 15 twips to a pixel, 800 pixels give 12000.
    return static_cast<float>(platform::PixelsToTwips(image_.width()));
}

float SourcePicture::Height() const {
    return static_cast<float>(platform::PixelsToTwips(image_.height()));
}

void SourcePicture::Replace(QImage picture, const QString& file,
                            const std::optional<PictureFileMemory::Stamp>& stamp) {
    // Opaque pictures are taken as they are, with no copy.
    image_ = picture.format() == QImage::Format_RGB32 ? std::move(picture)
                                                       : picture.convertToFormat(QImage::Format_RGB32);
    // Comes after the conversion, so that the memory gets the same image Recall later passes it;
    // without a file name the stamp is dropped.
    memory_.Remember(file, file.isEmpty() ? std::nullopt : stamp, image_);
}

std::optional<QImage> SourcePicture::Recall(const QString& file) const {
    return memory_.Recall(file, image_);
}

}  // namespace files
