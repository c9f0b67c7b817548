#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

#include "game/PlayRecord.h"

class QSettings;

namespace window {

// What the game remembers for the player between runs, in Qt's settings file
// in the player's configuration folder (never in the saved game): the picture
// window (open or not, and where), whether the record of moves and time is
// shown, and the best record of each picture and piece count. Where no file
// can be named nothing is kept, and every setting reads as its default.
class PlayerSettings {
public:
    explicit PlayerSettings(const QString& file);
    ~PlayerSettings();
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    bool PictureWindowOpen() const;
    void SetPictureWindowOpen(bool open);
    QByteArray PictureWindowGeometry() const;
    void SetPictureWindowGeometry(const QByteArray& geometry);

    bool RecordShown() const;
    void SetRecordShown(bool shown);

    // The best kept for the picture in `picturePath` cut into this many pieces
    // per side; none when nothing (or nothing sound) is kept.
    std::optional<game::Result> Best(const QString& picturePath, int piecesPerSide) const;
    void SetBest(const QString& picturePath, int piecesPerSide, const game::Result& best);

private:
    std::unique_ptr<QSettings> settings_;  // none where no file can be named
};

}  // namespace window
