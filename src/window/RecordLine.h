#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "game/PlayRecord.h"

class QLabel;

namespace game {
class Game;
}
namespace platform {
class Desktop;
class MenuItem;
class StatusBar;
}

namespace window {

class PlayerSettings;

// The record of moves and time, for the player who asks for it (its menu
// item): a text of its own at the right of the progress line, and of the
// question bar once the puzzle is finished, where it keeps the finished
// game's moves and time with the best for that picture and piece count (or a
// word of praise when the best is beaten). The game's own texts are left as
// they are. The record follows every deal whether shown or not; the best is
// kept only for puzzles finished while it is shown.
class RecordLine : public QObject {
    Q_OBJECT
public:
    RecordLine(QWidget* parent, platform::MenuItem* item, platform::StatusBar* progressLine,
               platform::StatusBar* questionBar, const game::Game& game, platform::Desktop& desktop,
               PlayerSettings& settings);

    bool Shown() const;
    // What it says now (empty while it is not shown).
    QString Text() const;
    QLabel* Label() const { return label_; }

    // After every change the game reported.
    void Follow();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SetShown(bool shown);
    // The window came into sight or went out of it.
    void FollowWindow();
    void KeepBest();
    // The text, and where it lies: beside the text of the bar showing.
    void Refresh();
    QString FullText() const;

    platform::MenuItem* item_;
    platform::StatusBar* progress_;
    platform::StatusBar* question_;
    const game::Game& game_;
    platform::Desktop& desktop_;
    PlayerSettings& settings_;
    QLabel* label_;
    QTimer tick_;
    game::PlayRecord record_;
    unsigned deal_ = 0;
    // For a puzzle finished while the record showed: how it stands with the best.
    std::optional<game::BestAfter> best_;
};

}  // namespace window
