/*
 * Turns one key press into at most one action on the game. ActionForKey picks the command from the
 * key and the state of the game, and two switches carry it out: the first takes the commands that
 * need no cursor, the second those that act on the cursor or its cell.
 */
#include "game/KeyboardPlay.h"

namespace game {

AnswerResult PressKey(Game& game, Key key, Modifiers modifiers, bool repeated) {
    const KeyCommand command =
        ActionForKey(key, modifiers, !game.IsFinished(), game.AskedQuestion() != Question::None);
    // Checked ahead of both switches, so a held key's repeats reach the game only for the actions
    // RepeatsWhenHeld lets through.
    if (repeated && !RepeatsWhenHeld(command.action)) return AnswerResult::Nothing;
    switch (command.action) {
        case KeyAction::Nothing: return AnswerResult::Nothing;
        case KeyAction::Undo: game.Undo(); return AnswerResult::Nothing;
        case KeyAction::Redo: game.Redo(); return AnswerResult::Nothing;
        case KeyAction::AnswerYes: return game.Answer(true);
        case KeyAction::AnswerNo: return game.Answer(false);
        case KeyAction::PutBack: game.PutBack(); return AnswerResult::Nothing;
        default: break;
    }
    // The commands above do not stop at a finished board; from here on nothing moves the cursor or
    // a piece there.
    if (game.IsFinished()) return AnswerResult::Nothing;
    if (!game.CursorShown()) {
        game.ShowCursor();
        return AnswerResult::Nothing;
    }
    const int cell = game.CursorCell();
    switch (command.action) {
        case KeyAction::MoveCursor: game.MoveCursor(command.dx, command.dy); break;
        case KeyAction::RowStart: game.CursorToRowStart(); break;
        case KeyAction::RowEnd: game.CursorToRowEnd(); break;
        case KeyAction::Take:
            if (game.CarryingPiece()) game.Drop(cell);
            else game.Take(cell);
            break;
        case KeyAction::SendHome: game.SendHome(cell); break;
        case KeyAction::Fetch: game.Fetch(cell); break;
        case KeyAction::SendHomeAndFetch: game.SendHomeAndFetch(cell); break;
        default: break;
    }
    return AnswerResult::Nothing;
}

}  // namespace game
