#pragma once

#include <QObject>
#include <functional>

#include "game/Controls.h"
#include "game/Game.h"
#include "window/rules/FingerPress.h"
#include "window/rules/FloatingPiece.h"

class QTimer;
class QWidget;

namespace window {

class BoardView;
class HoldSign;

// The player's input on the board as the game's operations: what a press, a
// drag and a release of the mouse ask for (game/Controls), the keys (through
// game/KeyboardPlay), and a finger on a touch screen.
//
// A finger plays as the left button once it has shown what it means
// (FingerPress): a tap is a left click where it came down, a drag the left
// button's drag from there; a finger held still offers the placement assists
// in a menu (AssistMenu), with a sign while it holds (HoldSign).
//
// Places are the board's twips, from its inner top-left corner.
class BoardInput : public QObject {
public:
    // The hold's sign becomes a child of `signParent`. What an answer given
    // with a key asks of the program goes to `answered`.
    BoardInput(QWidget* signParent, BoardView& view, game::Game& game,
               std::function<void(game::AnswerResult)> answered);

    void Press(game::MouseButton button, game::Modifiers modifiers, Point at);
    void Move(game::MouseButtons buttons, Point at);
    // The release of `button`, which carries a drag unless it is the right one.
    void Release(game::MouseButtons button);
    void FingerDown(Point at);
    void FingerMove(Point at);
    void FingerUp();
    void Key(game::Key key, game::Modifiers modifiers, bool repeated);

private:
    // What the player asked of `cell`, with the mouse or the assists' menu.
    void ActOn(game::BoardAction action, int cell, Point at);
    void FingerHeld();
    void StopHold();

    BoardView& view_;
    game::Game& game_;
    std::function<void(game::AnswerResult)> answered_;
    FingerPress finger_;
    HoldSign* holdSign_;
    QTimer* holdTimer_;
    // Where the lifting press was: the floating piece keeps its offset to the
    // pointer from there.
    Point press_;
};

}  // namespace window
