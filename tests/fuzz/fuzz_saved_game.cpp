// Feeds arbitrary bytes to the saved-game reader. Whatever the bytes, it must
// give a sound game or nothing, never crash or hang; and a game it gives must be
// written and read back unchanged, so that a restored game can always be saved.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/rules/SavedGameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<files::SavedGame> game = files::ParseSavedGame(bytes);
    if (!game) return 0;

    const int pieceCount = game->SOS * game->SOS;
    if (game->SOS < 2 || game->SOS > 12) std::abort();
    if (!board::IsPermutation(game->Board, static_cast<board::Integer>(pieceCount))) std::abort();
    if (!files::IsValidUtf8(game->PicturePath) || !files::IsValidUtf8(game->PictureName))
        std::abort();

    const std::optional<std::string> written = files::SavedGameBytes(*game);
    if (!written) std::abort();
    if (files::ParseSavedGame(*written) != game) std::abort();
    return 0;
}
