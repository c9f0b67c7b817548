/*
 * Turns a saved game into the bytes of its file, and such bytes back into a game. Both directions
 * keep the same order: two text lines, the pieces per side, then one piece for each cell. Reading
 * goes through a Reader whose position only moves forward, so the fields must be asked for in that
 * order. The pieces become a board only through Board::FromPieces, which refuses a wrong set, and
 * the texts are brought to UTF-8 last.
 */
#include "files/rules/SavedGameFile.h"

#include <cstdint>
#include <limits>

#include "game/NumberText.h"

namespace files {
namespace {

// The file counts cells and pieces from 1, the game from 0: this is the one
// place where the two meet, for reading and for writing.
constexpr int FirstPieceInFile = 1;

// The file holds 16-bit numbers.
using Integer = std::int16_t;

constexpr std::string_view LineEnd = "\r\n";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

bool HoldsLineEnd(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Reads the file front to back, as the game reads it.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // The characters up to the next line end, which is passed over. Gives nothing
    // at the end of the file, where no line is left.
    std::optional<std::string_view> TextLine() {
        if (at_ >= bytes_.size()) return std::nullopt;
        const std::size_t start = at_;
        while (at_ < bytes_.size() && !IsLineEnd(bytes_[at_])) ++at_;
        // A view into the caller's bytes, not a copy, so it holds only as long as they do. A blank
        // line gives an empty view, which differs from the nothing given at the end of the file.
        const std::string_view line = bytes_.substr(start, at_ - start);
        if (at_ < bytes_.size()) {
            // CR LF counts as one line end, but CR CR or LF LF as two: "a", CR LF, CR LF, "b"
            // reads as "a", an empty line and "b".
            const bool cr = bytes_[at_] == '\r';
            ++at_;
            if (cr && at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
        }
        return line;
    }

    // One number field; see ParseSavedGame.
    std::optional<Integer> NumberField() {
        while (at_ < bytes_.size() && (bytes_[at_] == ' ' || IsLineEnd(bytes_[at_]))) ++at_;
        const std::size_t start = at_;
        while (at_ < bytes_.size() && !EndsField(bytes_[at_])) ++at_;
        const std::optional<Integer> value = WholeNumber(bytes_.substr(start, at_ - start));
        while (at_ < bytes_.size() && bytes_[at_] == ' ') ++at_;
        if (at_ < bytes_.size() && bytes_[at_] == ',') ++at_;
        return value;
    }

private:
    static bool EndsField(char c) { return c == ' ' || c == ',' || IsLineEnd(c); }

    static std::optional<Integer> WholeNumber(std::string_view field) {
        bool negative = false;
        if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
            negative = field.front() == '-';
            field.remove_prefix(1);
        }
        // Refuses an empty field and a sign standing alone; in "+-5" the second sign fails the
        // digit test below.
        if (field.empty()) return std::nullopt;
        std::int32_t value = 0;
        for (const char c : field) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
            // Lets 32768 through for now, since "-32768" is a valid field. Testing after each
            // digit keeps value at 327689 or less, so a long row of digits cannot overflow the 32
            // bits.
            if (value > std::numeric_limits<Integer>::max() + 1) return std::nullopt;
        }
        if (negative) value = -value;
        // Only 32768 without a minus is caught here; "-32768" has already become -32768, which
        // fits.
        if (value > std::numeric_limits<Integer>::max()) return std::nullopt;
        return static_cast<Integer>(value);
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<std::string> SavedGameBytes(const SavedGame& game) {
    // A path holding "a", LF, "b" would be read back as path "a" and name "b", with the real name
    // taken for a number.
    if (HoldsLineEnd(game.PicturePath) || HoldsLineEnd(game.PictureName)) return std::nullopt;

    std::string out;
    auto textLine = [&out](std::string_view text) {
        out += text;
        out += LineEnd;
    };
    // The file's numbers are 16-bit: a board's count and its pieces (at most
    // 144) always fit.
    auto numberLine = [&out](int value) {
        out += game::SignedText(static_cast<Integer>(value));
        out += ' ';
        out += LineEnd;
    };
    textLine(game.PicturePath);
    textLine(game.PictureName);
    const game::Board& board = game.Pieces;
    numberLine(board.PiecesPerSide());
    for (int cell = 0; cell < board.CellCount(); ++cell) numberLine(board.PieceIn(cell) + FirstPieceInFile);
    return out;
}

std::optional<SavedGame> ParseSavedGame(std::string_view bytes) {
    Reader in(bytes);
    const std::optional<std::string_view> path = in.TextLine();
    const std::optional<std::string_view> name = in.TextLine();
    // A blank name passes, but a file that ends right after the path's line end has no second line
    // and is refused.
    if (!path || !name) return std::nullopt;

    const std::optional<Integer> piecesPerSide = in.NumberField();
    // Checked before the count is squared, which bounds the loop below to 144 fields.
    if (!piecesPerSide || *piecesPerSide < game::FewestPiecesPerSide || *piecesPerSide > game::MostPiecesPerSide) return std::nullopt;

    const int pieceCount = *piecesPerSide * *piecesPerSide;
    std::vector<int> pieces;
    for (int cell = 0; cell < pieceCount; ++cell) {
        const std::optional<Integer> piece = in.NumberField();
        if (!piece) return std::nullopt;
        // A 0 in the file becomes -1 here; FromPieces refuses it, as it does a repeated piece or
        // one past the last.
        pieces.push_back(*piece - FirstPieceInFile);
    }
    std::optional<game::Board> board = game::Board::FromPieces(*piecesPerSide, std::move(pieces));
    if (!board) return std::nullopt;

    // The two lines were written together, so they share one encoding.
    const bool utf8 = IsValidUtf8(*path) && IsValidUtf8(*name);
    // One line that is not UTF-8 has both converted; ASCII characters come out the same either
    // way.
    return SavedGame{utf8 ? std::string(*path) : Latin1ToUtf8(*path),
                     utf8 ? std::string(*name) : Latin1ToUtf8(*name), std::move(*board)};
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length;
        std::uint32_t code;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07u;
        } else {
            return false;  // a continuation byte, or a lead that only overlong forms use
        }
        // A sequence cut off by the end of the text is refused here, which also keeps bytes[i + k]
        // in range.
        if (bytes.size() - i < static_cast<std::size_t>(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0u) != 0x80u) return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            code = (code << 6) | (next & 0x3Fu);
        }
        // E0 80 80 would give 0, an overlong form, and ED A0 80 gives 0xD800, a surrogate.
        // Two-byte forms need no such test, as a lead of C2 or more already means 0x80 or more.
        if (length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return false;
        if (length == 4 && (code < 0x10000 || code > 0x10FFFF)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // The top two bits go into the lead and the low six into the continuation: E9 becomes
            // C3 A9.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

}  // namespace files
