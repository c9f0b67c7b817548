#include "files/BringInPictureCommand.h"

#include <QDateTime>

#include "files/LoadPictureCommand.h"
#include "files/PictureOffer.h"
#include "files/rules/PastedPictureName.h"
#include "game/Game.h"
#include "platform/BackgroundWork.h"
#include "platform/Desktop.h"

namespace files {

BringInPictureCommand::BringInPictureCommand(const game::Game& game, LoadPictureCommand& load,
                                             const platform::Desktop& desktop, platform::BackgroundWork& reading)
    : game_(game), load_(load), desktop_(desktop), reading_(reading) {}

bool BringInPictureCommand::Take(const PictureOffer& offer) {
    if (!game_.TakesPictureFromOutside() || offer.Empty() || reading_.Busy()) return false;
    const QString folder = desktop_.DataFolder();
    const QDateTime now = QDateTime::currentDateTime();
    // Everything the work reads is its own copy; only the pasted pictures'
    // memory is shared, and nothing else touches it.
    return reading_.Start([this, offer, folder, now, ready = load_.ReadyForUse()]() -> platform::BackgroundWork::Finish {
        QString named;  // the file the player is told of, should none be usable
        for (const QString& file : offer.files) {
            std::optional<PictureRead> read = LoadPictureCommand::Read(file);
            if (read && ready) ready(read->picture);
            if (read)
                return [this, read = std::move(read)]() mutable {
                    const QString chosen = read->file;
                    load_.Use(*std::exchange(read, std::nullopt));
                    load_.RememberFile(chosen);
                };
            // Not a picture after all: the next one.
            if (named.isEmpty() && LooksLikePicture(file)) named = file;
        }
        if (!offer.files.isEmpty()) {
            if (named.isEmpty()) named = offer.files.front();
            return [this, named] { load_.TellNotOpened(named); };
        }
        // The picture decoded to check the data is the one played: the kept
        // file holds exactly it, so it is not read again.
        std::optional<KeptPicture> kept = pasted_.Keep(offer, folder, now);
        if (kept) {
            std::optional<PictureRead> read =
                LoadPictureCommand::AsRead(std::exchange(kept->picture, QImage()), kept->file);
            if (ready) ready(read->picture);
            return [this, read = std::move(read)]() mutable { load_.Use(*std::exchange(read, std::nullopt)); };
        }
        const LocalTime at{now.date().year(), now.date().month(), now.date().day(),
                           now.time().hour(), now.time().minute(), now.time().second()};
        const QString wouldBe = QString::fromStdString(PastedPictureFileName(at));
        return [this, wouldBe] { load_.TellNotOpened(wouldBe); };
    });
}

}  // namespace files
