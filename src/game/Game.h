#pragma once

#include <optional>
#include <string>

#include "game/Board.h"
#include "game/Cursor.h"
#include "game/GameObserver.h"
#include "game/Move.h"
#include "game/Random.h"

namespace game {

// How the player moves pieces with a plain click: Drag Mode carries a piece to
// another cell, Swap Mode clicks a piece and then the cell where it should go.
enum class PlayMode { Drag, Swap };

// The question on the question bar once a puzzle is finished.
enum class Question { None, AnotherPuzzle, SamePicture };

// What the progress line says while no question is up.
enum class ProgressNote {
    Progress,              // the greeting, or the count of pieces out of place
    Donation,              // the donation line, after Condition > Unscrambled
    ChooseAnotherPicture,  // after the player declined the same picture again
};

// The window's colour: plain while playing, black once a puzzle is finished,
// blue while the player is asked about the same picture.
enum class Backdrop { Plain, Finished, SamePicture };

// What the player's click on a cell did.
enum class TakeResult { Nothing, Lifted, Selected, Cancelled, Swapped };

// What an answer on the question bar asks of the program.
enum class AnswerResult { Nothing, EndProgram, ChooseAnotherPicture };

// The piece in the player's hand: none, one lifted in Drag Mode (not yet
// dropped), or one selected in Swap Mode (waiting for the cell it should go
// to). Whatever changes the board first puts a lifted piece down and ends a
// selection, so a piece in hand always still lies in its cell.
struct PieceInHand {
    enum class State { Empty, Lifted, Selected };
    State state = State::Empty;
    int cell = 0;  // where it was lifted or selected; not looked at when empty

    static PieceInHand Lifted(int cell) { return {State::Lifted, cell}; }
    static PieceInHand Selected(int cell) { return {State::Selected, cell}; }
    bool IsLifted() const { return state == State::Lifted; }
    bool IsSelected() const { return state == State::Selected; }
    bool operator==(const PieceInHand&) const = default;
};

// The game: the picture in play, the board, the piece in the player's hand, and
// the completion questions. Everything changes through the operations below,
// named as the player would name them; each one tells the observer what to
// show anew. A finished board (every piece home) takes no moves.
//
// The piece in hand: in Drag Mode a piece is lifted from its cell and shown
// floating until it is dropped; in Swap Mode one piece is selected (shown
// floating over its own cell) until the next click. Every change to the board
// ends a selection, and every new deal or picture ends a drag.
//
// The history: every move of the current deal that changed the board, for
// Undo and Redo, with no limit. A new deal or picture, a restored game, the
// finished picture and the completion start a fresh one; a new move after an
// undo drops the moves that could have been redone.
//
// The cursor: the keyboard's cell (see Cursor), shown while the keys play and
// hidden while the mouse does; never shown on a finished board.
class Game {
public:
    explicit Game(RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The one who shows the game; may be none.
    void SetObserver(GameObserver* observer) { observer_ = observer; }

    // ---- What is in play
    const std::string& PictureName() const { return pictureName_; }  // as in the caption
    const std::string& PicturePath() const { return picturePath_; }  // the file it came from
    const Board& Pieces() const { return board_; }
    int PiecesPerSide() const { return board_.PiecesPerSide(); }
    int OutOfPlace() const { return board_.OutOfPlace(); }
    bool IsFinished() const { return board_.IsSolved(); }
    PlayMode Mode() const { return mode_; }
    bool ShowsCount() const { return showCount_; }  // Status > Show
    Question AskedQuestion() const { return question_; }
    ProgressNote Note() const { return note_; }
    Backdrop Background() const { return backdrop_; }

    // ---- The piece in hand
    const PieceInHand& Hand() const { return hand_; }
    // A piece lifted in Drag Mode, not yet dropped (it may be hidden, after a
    // switch to Swap Mode, and still be dropped later).
    bool Dragging() const { return hand_.IsLifted(); }
    std::optional<int> LiftedCell() const { return hand_.IsLifted() ? std::optional(hand_.cell) : std::nullopt; }
    // A piece selected in Swap Mode, waiting for the cell it should go to.
    bool HasSelection() const { return hand_.IsSelected(); }
    std::optional<int> SelectedCell() const {
        return hand_.IsSelected() ? std::optional(hand_.cell) : std::nullopt;
    }
    // Whether the floating piece is up (over its cell, or following the pointer).
    bool FloatingPieceUp() const { return floatingUp_; }
    // Whether pointer moves and a release now carry a lifted piece.
    bool CarryingPiece() const { return hand_.IsLifted() && mode_ == PlayMode::Drag && !IsFinished(); }
    // The last move made by a drop, a swap or an assist.
    const Move& LastMove() const { return lastMove_; }
    // Whether a picture brought in from outside (dropped on the window or
    // pasted) may start a new puzzle now: not while the player carries a
    // piece, which would vanish from under the pointer mid-move. A finished
    // board takes one, as it takes Load Picture.
    bool TakesPictureFromOutside() const { return !CarryingPiece(); }

    // ---- The history
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The moves made on this deal that changed the board: an undo takes one
    // back, a redo makes it again. Unlike the history it outlives the
    // completion, so that a finished puzzle can tell how many it took.
    long MovesMade() const { return movesMade_; }
    // Counts every fresh start of the board (a deal, a new picture, a restored
    // game, the finished picture shown): a change tells a new one began.
    unsigned DealCount() const { return dealCount_; }

    // ---- The keyboard's cursor
    int CursorCell() const { return cursor_.Cell(board_.PiecesPerSide()); }
    bool CursorShown() const { return cursor_.Shown() && !IsFinished(); }

    // ---- Starting a puzzle
    // A new picture, dealt with the same pieces per side.
    void UsePicture(std::string name, std::string path);
    // A new deal with this many pieces per side (2..12).
    void ChoosePiecesPerSide(int piecesPerSide);
    // A new deal of the same picture and pieces (Condition > Scrambled).
    void Scramble();
    // Every piece home, the whole picture shown (Condition > Unscrambled).
    void ShowFinishedPicture();
    // A saved game: its picture, and its pieces where they lay.
    void Restore(std::string name, std::string path, const Board& board);
    // The board is about to be drawn again from scratch (at another size): a
    // lifted piece is let go without a drop, and on an open board a selection
    // ends.
    void Redraw();

    // ---- Moving pieces
    // The player takes the piece in `cell` (a plain left click): Drag Mode
    // lifts it; Swap Mode selects it, or swaps it with the selected piece, or
    // cancels the selection when it is the selected cell.
    TakeResult Take(int cell);
    // The lifted piece is put down in `cell`, whose piece goes to the cell the
    // lifted one came from.
    Move Drop(int cell);
    // A click on the floating piece: in Swap Mode it cancels the selection.
    void ClickFloatingPiece();
    // The placement assists: the piece in `cell` goes home; the cell's own
    // piece comes to it; or both at once.
    Move SendHome(int cell);
    Move Fetch(int cell);
    Move SendHomeAndFetch(int cell);
    // The piece in hand goes back with nothing changed: a lifted piece to its
    // cell, a selection cancelled.
    void PutBack();

    // ---- Taking moves back
    // The last move is taken back (its exchanges undone in reverse order), or
    // the last one taken back is made again. Either first ends a drag or a
    // selection, as a redraw does, then shows the cells it changes and the
    // progress; a redo that finishes the puzzle ends in the completion as any
    // move does. Each gives back the move, empty when there was none.
    Move Undo();
    Move Redo();

    // ---- The keyboard's cursor
    void ShowCursor();
    // One cell by (dx, dy), stopping at the edges.
    void MoveCursor(int dx, int dy);
    void CursorToRowStart();
    void CursorToRowEnd();
    // The mouse pressed on the board, on `cell` (none for the floating piece
    // or the border): the cursor hides until the next key, which shows it
    // there.
    void MouseTookOver(std::optional<int> cell);

    // ---- Settings
    // Drag Mode to Swap Mode and back; the floating piece is put out of sight
    // (a selection or a drag goes on).
    // Kept as in older versions, on purpose: a drag survives the switch to
    // Swap Mode, out of sight, and a switch back carries it on to a drop.
    void SwitchMode();
    // Shows or hides the count of pieces out of place on the progress line.
    void ToggleCount();

    // ---- The question bar
    AnswerResult Answer(bool yes);

private:
    // The observer, or one that shows nothing.
    GameObserver& Tell() const;
    void Deal();
    // A new board in play, whether dealt, chosen or restored: no piece in
    // hand, no history, no moves counted, the plain backdrop.
    void StartAfresh(const Board& board);
    // Puts the piece in `from` into `to` and `to`'s piece where it lay; the
    // board changed, so a selection ends.
    void SwapPieces(int from, int to, Move& move);
    void FinishMove(const Move& move);
    // Ends a drag (repainting the cell it came from) and a selection, and puts
    // the floating piece away: before a move is taken back or made again.
    void LetGoOfPiece();
    void ForgetHistory();
    // A fresh board: no moves made on it yet.
    void StartCounting();
    // A lifted piece goes back to its cell, unmoved.
    void PutBackLiftedPiece();
    void EndDrag();
    void ShowFloatingPiece(bool lifted);
    void HideFloatingPiece();
    void ReportProgress();
    // After every move: when nothing is out of place, the finished picture, the
    // first question and the sound.
    void CheckFinished();

    RandomSource& random_;
    GameObserver* observer_ = nullptr;

    std::string pictureName_;
    std::string picturePath_;
    Board board_;
    PlayMode mode_ = PlayMode::Drag;
    bool showCount_ = false;

    PieceInHand hand_;
    // Whether the observer shows the floating piece: not the same as a piece
    // in hand, since a switch of mode puts it out of sight while the drag or
    // the selection goes on, and a placement assist ends a selection while its
    // piece stays up until the next click.
    bool floatingUp_ = false;
    Move lastMove_;
    std::vector<Move> done_;    // oldest first
    std::vector<Move> undone_;  // the one to redo next last
    long movesMade_ = 0;
    unsigned dealCount_ = 0;
    Cursor cursor_;

    Question question_ = Question::None;
    ProgressNote note_ = ProgressNote::Progress;
    Backdrop backdrop_ = Backdrop::Plain;
};

}  // namespace game
