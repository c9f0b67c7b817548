#include "game/Game.h"

#include "game/Deal.h"

namespace game {

namespace {
// An observer that shows nothing, for a game nobody watches.
class NoObserver final : public GameObserver {
public:
    void PictureChanged() override {}
    void BoardChanged() override {}
    void CellsChanged(const std::vector<int>&) override {}
    void FloatingPieceShown(int, int, bool) override {}
    void FloatingPieceHidden() override {}
    void StatusChanged() override {}
    void SettingsChanged() override {}
    void CursorChanged() override {}
    void Chime() override {}
};
NoObserver nobody;
}  // namespace

Game::Game(RandomSource& random) : random_(random), board_(Board::Solved(3)) {}

// ---- Starting a puzzle ----------------------------------------------------

void Game::UsePicture(std::string name, std::string path) {
    pictureName_ = std::move(name);
    picturePath_ = std::move(path);
    Tell().PictureChanged();
    Deal();
}

void Game::ChoosePiecesPerSide(int piecesPerSide) {
    if (piecesPerSide < FewestPiecesPerSide || piecesPerSide > MostPiecesPerSide) return;
    StartAfresh(game::Deal(piecesPerSide, random_));
    ReportProgress();
}

void Game::Scramble() { Deal(); }

void Game::Deal() {
    StartAfresh(game::Deal(board_.PiecesPerSide(), random_));
    ReportProgress();
}

void Game::StartAfresh(const Board& board) {
    EndDrag();
    board_ = board;
    cursor_.Fit(board_.PiecesPerSide());
    ForgetHistory();
    StartCounting();
    hand_ = {};  // a selection ends with the board it was made on
    backdrop_ = Backdrop::Plain;
    Tell().BoardChanged();
    Tell().SettingsChanged();
}

void Game::ShowFinishedPicture() {
    EndDrag();
    board_ = Board::Solved(board_.PiecesPerSide());
    ForgetHistory();
    StartCounting();
    Tell().BoardChanged();
    note_ = ProgressNote::Donation;
    question_ = Question::None;
    Tell().StatusChanged();
}

void Game::Restore(std::string name, std::string path, const Board& board) {
    pictureName_ = std::move(name);
    picturePath_ = std::move(path);
    Tell().PictureChanged();
    StartAfresh(board);
    CheckFinished();
}

void Game::Redraw() {
    EndDrag();
    // Drawing every piece again puts them all down, a selected one too; a
    // finished board shows the whole picture instead, and keeps what it had.
    if (!IsFinished()) hand_ = {};
    Tell().BoardChanged();
}

// ---- Moving pieces ----------------------------------------------------------

TakeResult Game::Take(int cell) {
    if (IsFinished() || !board_.IsCell(cell)) return TakeResult::Nothing;
    if (mode_ == PlayMode::Drag) {
        // A piece still lifted from elsewhere (from the keyboard, say) goes
        // back first, so that its cell shows it again.
        if (hand_.IsLifted() && hand_.cell != cell) PutBackLiftedPiece();
        // A selection left over from Swap Mode ends: the lifted piece is the
        // one in hand now.
        hand_ = PieceInHand::Lifted(cell);
        ShowFloatingPiece(true);
        return TakeResult::Lifted;
    }
    // A drag left over from Drag Mode must not outlive a change made here.
    PutBackLiftedPiece();
    if (!hand_.IsSelected()) {
        hand_ = PieceInHand::Selected(cell);
        ShowFloatingPiece(false);
        return TakeResult::Selected;
    }
    if (cell == hand_.cell) {
        HideFloatingPiece();
        hand_ = {};
        return TakeResult::Cancelled;
    }
    Move move;
    SwapPieces(hand_.cell, cell, move);
    HideFloatingPiece();
    FinishMove(move);
    return TakeResult::Swapped;
}

Move Game::Drop(int cell) {
    if (!CarryingPiece() || !board_.IsCell(cell)) return {};
    Move move;
    SwapPieces(hand_.cell, cell, move);
    FinishMove(move);
    HideFloatingPiece();
    hand_ = {};
    return move;
}

void Game::ClickFloatingPiece() {
    if (mode_ != PlayMode::Swap) return;
    HideFloatingPiece();
    if (hand_.IsSelected()) hand_ = {};
}

Move Game::SendHome(int cell) {
    if (IsFinished() || !board_.IsCell(cell)) return {};
    PutBackLiftedPiece();  // the lifted piece may be about to move
    Move move;
    SwapPieces(cell, board_.PieceIn(cell), move);  // to the piece's own cell
    FinishMove(move);
    return move;
}

Move Game::Fetch(int cell) {
    if (IsFinished() || !board_.IsCell(cell)) return {};
    PutBackLiftedPiece();
    Move move;
    SwapPieces(cell, board_.CellOf(cell), move);  // with where the cell's own piece lies
    FinishMove(move);
    return move;
}

Move Game::SendHomeAndFetch(int cell) {
    if (IsFinished() || !board_.IsCell(cell)) return {};
    PutBackLiftedPiece();
    Move move;
    // First the fetch: the clicked cell takes its own piece, and its old piece
    // goes where that one lay; from there it is sent home.
    const int other = board_.CellOf(cell);
    SwapPieces(cell, other, move);
    SwapPieces(other, board_.PieceIn(other), move);
    FinishMove(move);
    return move;
}

void Game::SwapPieces(int from, int to, Move& move) {
    board_.Exchange(from, to);
    move.exchanges.push_back({from, to});
    // A change to the board ends a selection. Kept as in older versions, on
    // purpose: its floating piece stays up until the next click. A lifted piece
    // is still in hand until the drop that made this exchange is done.
    if (hand_.IsSelected()) hand_ = {};
    Tell().CellsChanged({to, from});
}

void Game::FinishMove(const Move& move) {
    lastMove_ = move;
    // A move that left the board as it was is nothing to take back, and
    // leaves what could be redone.
    if (!move.ChangesNothing()) {
        done_.push_back(move);
        undone_.clear();
        ++movesMade_;
    }
    CheckFinished();
}

void Game::PutBack() {
    if (IsFinished()) return;
    PutBackLiftedPiece();
    if (hand_.IsSelected()) {
        HideFloatingPiece();
        hand_ = {};
    }
}

// ---- Taking moves back --------------------------------------------------------

Move Game::Undo() {
    if (IsFinished() || done_.empty()) return {};
    Move move = std::move(done_.back());
    done_.pop_back();
    LetGoOfPiece();
    // An exchange undoes itself: the pieces change places back, the last
    // exchange first.
    for (auto e = move.exchanges.rbegin(); e != move.exchanges.rend(); ++e) {
        board_.Exchange(e->from, e->to);
        Tell().CellsChanged({e->from, e->to});
    }
    undone_.push_back(move);
    --movesMade_;
    CheckFinished();
    return move;
}

Move Game::Redo() {
    if (IsFinished() || undone_.empty()) return {};
    Move move = std::move(undone_.back());
    undone_.pop_back();
    LetGoOfPiece();
    for (const Exchange& e : move.exchanges) {
        board_.Exchange(e.from, e.to);
        Tell().CellsChanged({e.to, e.from});
    }
    done_.push_back(move);
    ++movesMade_;
    CheckFinished();
    return move;
}

void Game::LetGoOfPiece() {
    PutBackLiftedPiece();
    HideFloatingPiece();
    hand_ = {};
}

void Game::ForgetHistory() {
    done_.clear();
    undone_.clear();
}

void Game::StartCounting() {
    movesMade_ = 0;
    ++dealCount_;
}

// ---- The keyboard's cursor ------------------------------------------------------

void Game::ShowCursor() {
    if (cursor_.Shown()) return;
    cursor_.Show();
    Tell().CursorChanged();
}

void Game::MoveCursor(int dx, int dy) {
    if (cursor_.Move(dx, dy, board_.PiecesPerSide())) Tell().CursorChanged();
}

void Game::CursorToRowStart() {
    if (cursor_.ToRowStart()) Tell().CursorChanged();
}

void Game::CursorToRowEnd() {
    if (cursor_.ToRowEnd(board_.PiecesPerSide())) Tell().CursorChanged();
}

void Game::MouseTookOver(std::optional<int> cell) {
    const int before = CursorCell();
    const bool wasShown = cursor_.Shown();
    if (cell) cursor_.Place(*cell, board_.PiecesPerSide());
    cursor_.Hide();
    if (wasShown || CursorCell() != before) Tell().CursorChanged();
}

void Game::PutBackLiftedPiece() {
    if (!hand_.IsLifted()) return;
    if (board_.IsCell(hand_.cell)) Tell().CellsChanged({hand_.cell});
    EndDrag();
}

void Game::EndDrag() {
    if (!hand_.IsLifted()) return;
    hand_ = {};
    HideFloatingPiece();
}

void Game::ShowFloatingPiece(bool lifted) {
    floatingUp_ = true;
    Tell().FloatingPieceShown(board_.PieceIn(hand_.cell), hand_.cell, lifted);
}

void Game::HideFloatingPiece() {
    if (!floatingUp_) return;
    floatingUp_ = false;
    Tell().FloatingPieceHidden();
}

// ---- Settings ---------------------------------------------------------------

void Game::SwitchMode() {
    mode_ = mode_ == PlayMode::Drag ? PlayMode::Swap : PlayMode::Drag;
    Tell().SettingsChanged();
    HideFloatingPiece();
}

void Game::ToggleCount() {
    showCount_ = !showCount_;
    Tell().SettingsChanged();
    ReportProgress();
}

// ---- Progress and completion ------------------------------------------------

void Game::ReportProgress() {
    note_ = ProgressNote::Progress;
    question_ = Question::None;
    Tell().StatusChanged();
}

void Game::CheckFinished() {
    ReportProgress();
    if (!IsFinished()) return;
    EndDrag();
    ForgetHistory();
    Tell().BoardChanged();
    backdrop_ = Backdrop::Finished;
    question_ = Question::AnotherPuzzle;
    Tell().StatusChanged();
    Tell().Chime();
}

AnswerResult Game::Answer(bool yes) {
    switch (question_) {
        case Question::None: return AnswerResult::Nothing;
        case Question::AnotherPuzzle:
            if (!yes) return AnswerResult::EndProgram;
            question_ = Question::SamePicture;
            backdrop_ = Backdrop::SamePicture;
            Tell().StatusChanged();
            Tell().Chime();
            return AnswerResult::Nothing;
        case Question::SamePicture:
            if (yes) {
                Deal();
                return AnswerResult::Nothing;
            }
            note_ = ProgressNote::ChooseAnotherPicture;
            question_ = Question::None;
            Tell().StatusChanged();
            return AnswerResult::ChooseAnotherPicture;
    }
    return AnswerResult::Nothing;
}

GameObserver& Game::Tell() const { return observer_ ? *observer_ : nobody; }

}  // namespace game
