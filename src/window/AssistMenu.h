#pragma once

#include <QMenu>
#include <functional>

#include "game/Controls.h"

namespace window {

// The placement assists for a finger, which has no right button, Shift or
// Ctrl: the small menu a finger held on a piece opens, one item for each assist
// (send this piece home, fetch the piece that belongs here, both), each item as
// tall as a child's fingertip. It goes when an item is chosen or the player
// touches anywhere else.
class AssistMenu : public QMenu {
    Q_OBJECT
public:
    // `chosen` gets the assist chosen.
    AssistMenu(QWidget* parent, std::function<void(game::BoardAction)> chosen);
};

}  // namespace window
