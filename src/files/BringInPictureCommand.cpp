#include "files/BringInPictureCommand.h"

#include <QDateTime>
#include <QFile>

#include "files/LoadPictureCommand.h"
#include "files/PictureOffer.h"
#include "files/rules/PastedPictureName.h"
#include "game/Game.h"
#include "platform/Desktop.h"

namespace files {

BringInPictureCommand::BringInPictureCommand(const game::Game& game, LoadPictureCommand& load,
                                             const platform::Desktop& desktop)
    : game_(game), load_(load), desktop_(desktop) {}

bool BringInPictureCommand::Take(const PictureOffer& offer) {
    if (!game_.TakesPictureFromOutside() || offer.Empty()) return false;
    QString named;  // the file the player is told of, should none be usable
    for (const QString& file : offer.files) {
        if (load_.UsePictureFile(file)) {
            load_.RememberFile(file);
            return true;
        }
        // Not a picture after all: the next one.
        if (named.isEmpty() && LooksLikePicture(file)) named = file;
    }
    if (!offer.files.isEmpty()) {
        load_.TellNotOpened(named.isEmpty() ? offer.files.front() : named);
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    const std::optional<QString> kept = pasted_.Keep(offer, desktop_.DataFolder(), now);
    if (kept && load_.UsePictureFile(*kept)) return true;
    if (kept) QFile::remove(*kept);  // checked as it was written, so this is not expected
    const LocalTime at{now.date().year(), now.date().month(), now.date().day(),
                       now.time().hour(), now.time().minute(), now.time().second()};
    load_.TellNotOpened(QString::fromStdString(PastedPictureFileName(at)));
    return false;
}

}  // namespace files
