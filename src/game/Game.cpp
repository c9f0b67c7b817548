#include "game/Game.h"

#include "game/Deal.h"

namespace game {

namespace {
// An observer that shows nothing, for a game nobody watches.
class NoObserver final : public GameObserver {
public:
    void PictureChanged() override {}
    void BoardChanged() override {}
    void CellsChanged(const std::vector<Integer>&) override {}
    void FloatingPieceShown(Integer, Integer, bool) override {}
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

void Game::ChoosePiecesPerSide(Integer piecesPerSide) {
    if (piecesPerSide < FewestPiecesPerSide || piecesPerSide > MostPiecesPerSide) return;
    board_ = Board::Solved(piecesPerSide);
    cursor_.Fit(piecesPerSide);
    Deal();
}

void Game::Scramble() { Deal(); }

void Game::Deal() {
    EndDrag();
    board_ = game::Deal(board_.PiecesPerSide(), random_);
    ForgetHistory();
    StartCounting();
    awaitingPick_ = true;
    backdrop_ = Backdrop::Plain;
    Tell().BoardChanged();
    Tell().SettingsChanged();
    ReportProgress();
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
    EndDrag();
    board_ = board;
    cursor_.Fit(board_.PiecesPerSide());
    ForgetHistory();
    StartCounting();
    awaitingPick_ = true;
    backdrop_ = Backdrop::Plain;
    Tell().BoardChanged();
    Tell().SettingsChanged();
    CheckFinished();
}

void Game::Redraw() {
    EndDrag();
    // Drawing every piece again puts them all down, a selected one too; a
    // finished board shows the whole picture instead, and keeps what it had.
    if (!IsFinished()) awaitingPick_ = true;
    Tell().BoardChanged();
}

// ---- Moving pieces ----------------------------------------------------------

TakeResult Game::Take(Integer cell) {
    if (IsFinished() || !board_.IsCell(cell)) return TakeResult::Nothing;
    if (mode_ == PlayMode::Drag) {
        // A piece still lifted from elsewhere (from the keyboard, say) goes
        // back first, so that its cell shows it again.
        if (dragging_ && fromCell_ != cell) PutBackLiftedPiece();
        dragging_ = true;
        fromCell_ = cell;
        ShowFloatingPiece(true);
        return TakeResult::Lifted;
    }
    // A drag left over from Drag Mode must not outlive a change made here.
    PutBackLiftedPiece();
    if (awaitingPick_) {
        fromCell_ = cell;
        ShowFloatingPiece(false);
        awaitingPick_ = false;
        return TakeResult::Selected;
    }
    if (cell == fromCell_) {
        HideFloatingPiece();
        awaitingPick_ = true;
        return TakeResult::Cancelled;
    }
    Move move;
    ExchangeWith(cell, move);
    HideFloatingPiece();
    FinishMove(move);
    return TakeResult::Swapped;
}

Move Game::Drop(Integer cell) {
    if (!CarryingPiece() || !board_.IsCell(cell)) return {};
    Move move;
    ExchangeWith(cell, move);
    FinishMove(move);
    HideFloatingPiece();
    dragging_ = false;
    return move;
}

void Game::ClickFloatingPiece() {
    if (mode_ != PlayMode::Swap) return;
    HideFloatingPiece();
    awaitingPick_ = true;
}

Move Game::SendHome(Integer cell) {
    if (IsFinished() || !board_.IsCell(cell)) return {};
    PutBackLiftedPiece();  // the lifted piece may be about to move
    Move move;
    fromCell_ = cell;
    ExchangeWith(board_.PieceIn(cell), move);  // the piece's own cell
    FinishMove(move);
    return move;
}

Move Game::Fetch(Integer cell) {
    if (IsFinished() || !board_.IsCell(cell)) return {};
    PutBackLiftedPiece();
    Move move;
    fromCell_ = cell;
    ExchangeWith(board_.CellOf(cell), move);  // where the cell's own piece lies
    FinishMove(move);
    return move;
}

Move Game::SendHomeAndFetch(Integer cell) {
    if (IsFinished() || !board_.IsCell(cell)) return {};
    PutBackLiftedPiece();
    Move move;
    fromCell_ = cell;
    // First the fetch: the clicked cell takes its own piece, and its old piece
    // goes where that one lay; from there it is sent home.
    const Integer other = board_.CellOf(cell);
    ExchangeWith(other, move);
    fromCell_ = other;
    ExchangeWith(board_.PieceIn(other), move);
    FinishMove(move);
    return move;
}

void Game::ExchangeWith(Integer to, Move& move) {
    const Integer from = fromCell_;
    board_.Exchange(from, to);
    move.exchanges.push_back({from, to});
    awaitingPick_ = true;  // a change to the board ends a selection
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
    if (!awaitingPick_) {
        HideFloatingPiece();
        awaitingPick_ = true;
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
    awaitingPick_ = true;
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

void Game::MouseTookOver(Integer cell) {
    const Integer before = CursorCell();
    const bool wasShown = cursor_.Shown();
    cursor_.Place(cell, board_.PiecesPerSide());
    cursor_.Hide();
    if (wasShown || CursorCell() != before) Tell().CursorChanged();
}

void Game::PutBackLiftedPiece() {
    if (!dragging_) return;
    if (board_.IsCell(fromCell_)) {
        awaitingPick_ = true;
        Tell().CellsChanged({fromCell_});
    }
    EndDrag();
}

void Game::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    HideFloatingPiece();
}

void Game::ShowFloatingPiece(bool lifted) {
    floatingUp_ = true;
    Tell().FloatingPieceShown(board_.PieceIn(fromCell_), fromCell_, lifted);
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
