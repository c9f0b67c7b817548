#include "files/BringInPictureCommand.h"

#include <QDateTime>
#include <QFile>

#include "files/LoadPictureCommand.h"
#include "files/PictureOffer.h"
#include "game/Game.h"
#include "platform/Desktop.h"

namespace files {

BringInPictureCommand::BringInPictureCommand(const game::Game& game, LoadPictureCommand& load,
                                             const platform::Desktop& desktop)
    : game_(game), load_(load), desktop_(desktop) {}

bool BringInPictureCommand::Take(const PictureOffer& offer) {
    if (!game_.TakesPictureFromOutside()) return false;
    for (const QString& file : offer.files) {
        if (!load_.UsePictureFile(file)) continue;  // not a picture: the next one
        load_.RememberFile(file);
        return true;
    }
    if (!offer.files.isEmpty()) return false;
    const std::optional<QString> kept =
        pasted_.Keep(offer, desktop_.DataFolder(), QDateTime::currentDateTime());
    if (!kept) return false;
    if (load_.UsePictureFile(*kept)) return true;
    QFile::remove(*kept);  // checked as it was written, so this is not expected
    return false;
}

}  // namespace files
