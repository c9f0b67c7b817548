// Feeds arbitrary bytes to the saved-game reader. Whatever the bytes, it must
// give a sound game or nothing, never crash or hang; and a game it gives must be
// written and read back unchanged, so that a restored game can always be saved.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "files/rules/SavedGameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<files::SavedGame> game = files::ParseSavedGame(bytes);
    if (!game) return 0;

    // The board holds each piece 0..n x n - 1 exactly once, for 2 to 12 pieces a side.
    const game::Board& board = game->Pieces;
    const int perSide = board.PiecesPerSide();
    if (perSide < 2 || perSide > 12) std::abort();
    const std::vector<int>& inCells = board.PieceInCell();
    if (inCells.size() != static_cast<std::size_t>(perSide * perSide)) std::abort();
    std::vector<bool> seen(inCells.size(), false);
    int outOfPlace = 0;
    for (std::size_t cell = 0; cell < inCells.size(); ++cell) {
        if (inCells[cell] < 0) std::abort();
        const auto piece = static_cast<std::size_t>(inCells[cell]);
        if (piece >= inCells.size() || seen[piece]) std::abort();
        seen[piece] = true;
        outOfPlace += piece != cell;
    }
    if (board.OutOfPlace() != outOfPlace) std::abort();
    if (!files::IsValidUtf8(game->PicturePath) || !files::IsValidUtf8(game->PictureName))
        std::abort();

    const std::optional<std::string> written = files::SavedGameBytes(*game);
    if (!written) std::abort();
    if (files::ParseSavedGame(*written) != game) std::abort();
    return 0;
}
