/*
 * Checks the saved game format in both directions: SavedGameBytes turns a game into text and
 * ParseSavedGame reads it back, each giving nullopt when it refuses. The text holds the picture's
 * path, its name, the pieces per side n and then n x n piece numbers. The tests start from a 2 x 2
 * game with known bytes, or from a solved board, and vary one thing at a time. Reading is lenient
 * about line ends and number layout, but strict about the values.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/rules/SavedGameFile.h"

using files::ParseSavedGame;
using files::SavedGame;
using files::SavedGameBytes;

namespace {


// The optional is dereferenced unchecked, so the cells must hold each of 0 to perSide x perSide -
// 1 once.
game::Board Pieces(int perSide, std::vector<int> inCells) {
    return *game::Board::FromPieces(perSide, std::move(inCells));
}

SavedGame TwoByTwo() {
    return SavedGame{"/home/kid/Pictures/Tree.jpg", "Tree", Pieces(2, {2, 0, 3, 1})};
}

// Pieces count from 0 in memory and from 1 in the file: the cells 2, 0, 3, 1 become 3, 1, 4, 2
// after the line with the side length.
const std::string TwoByTwoBytes =
    "/home/kid/Pictures/Tree.jpg\r\nTree\r\n 2 \r\n 3 \r\n 1 \r\n 4 \r\n 2 \r\n";

SavedGame Identity(int perSide) { return SavedGame{"p", "n", game::Board::Solved(static_cast<int>(perSide))}; }

}  // namespace

TEST(SavedGameFile, WritesTheExactBytes) {
    EXPECT_EQ(SavedGameBytes(TwoByTwo()), TwoByTwoBytes);

    // A two-digit value: space, digits, space, CR LF. 3 + 144 lines at 12 x 12.
    const std::string big = *SavedGameBytes(Identity(12));
    EXPECT_NE(big.find("\r\n 12 \r\n 1 \r\n 2 \r\n"), std::string::npos);
    EXPECT_EQ(big.substr(big.size() - 7), " 144 \r\n");
    std::size_t lines = 0;
    for (std::size_t at = 0; (at = big.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 147u);
}

TEST(SavedGameFile, ReadsBackWhatItWrites) {
    for (int perSide = 2; perSide <= 12; ++perSide) {
        SavedGame g = Identity(perSide);
        // Swapping the first and last cells makes the board differ from the solved one, so a
        // reader that ignored the piece numbers would fail here.
        g.Pieces.Exchange(0, static_cast<int>(perSide * perSide) - 1);
        EXPECT_EQ(ParseSavedGame(*SavedGameBytes(g)), g) << perSide;
    }
}

TEST(SavedGameFile, TextLinesKeepTheirSpacesAndAnyLineEndReads) {
    SavedGame g = TwoByTwo();
    g.PicturePath = "  /tmp/my pic .jpg  ";
    g.PictureName = " my pic  ";
    EXPECT_EQ(ParseSavedGame(*SavedGameBytes(g)), g);

    for (const char* eol : {"\n", "\r\n", "\r"}) {
        std::string file;
        for (const char* line : {"  /tmp/my pic .jpg  ", " my pic  ", " 2 ", " 3 ", " 1 ", " 4 ", " 2 "})
            file += std::string(line) + eol;
        // For the one-character line ends, eol[1] is the string's terminating zero, so reading it
        // stays in bounds.
        EXPECT_EQ(ParseSavedGame(file), g) << "line end " << int(eol[0]) << " " << eol[1];
    }
}

TEST(SavedGameFile, NumberFieldsMayBeLaidOutFreely) {
    const SavedGame want = TwoByTwo();
    const std::string head = "/home/kid/Pictures/Tree.jpg\r\nTree\r\n";
    // Each text yields 2 3 1 4 2. In the last one the reader has its 2 x 2 pieces after the fifth
    // number and ignores what follows, even though it is no number.
    for (const char* numbers : {
             "2\r\n3\r\n1\r\n4\r\n2\r\n",           // no spaces around the digits
             "   2   \r\n\r\n\r\n  3\n1  \r\n4\r\n2",  // extra spaces, blank lines, no last line end
             "2 3 1 4 2\r\n",                       // several on one line
             "2,3,1,4,2",                           // separated by commas
             "2 , 3 ,1, 4,\r\n2 \r\n",              // commas with spaces, a comma before a line end
             "+2 03 1 4 2",                         // a sign, a leading zero
             "2 3 1 4 2\r\nwhatever follows\r\nthe last piece, 99 -1 x\r\n",
         }) {
        EXPECT_EQ(ParseSavedGame(head + numbers), want) << numbers;
    }
}

TEST(SavedGameFile, RefusesBrokenFiles) {
    const std::string head = "/p.jpg\r\nTree\r\n";
    // The last line is " 16 \r\n"; without its final four characters it reads " 1", still a
    // number, but one that the first piece already uses.
    const std::string sixteen = *SavedGameBytes(Identity(4));
    struct Case {
        const char* why;
        std::string bytes;
    };
    // Cutting 6 bytes from the 2 x 2 file removes " 2 \r\n" and the line feed before it, which
    // leaves three of four pieces. 65538 is 65536 + 2: squeezed into 16 bits it would become 2,
    // and the pieces after it would then form a valid board.
    const Case cases[] = {
        {"empty", ""},
        {"path only", "/p.jpg\r\n"},
        {"no pieces per side", head},
        {"truncated before the last piece", head + " 2 \r\n 3 \r\n 1 \r\n 4 \r\n"},
        {"truncated inside the last number", sixteen.substr(0, sixteen.size() - 4)},  // " 16" cut to " 1"
        {"truncated inside the last line end", TwoByTwoBytes.substr(0, TwoByTwoBytes.size() - 6)},
        {"1 piece per side", head + " 1 \r\n 1 \r\n"},
        {"13 pieces per side", head + " 13 \r\n 1 \r\n"},
        {"0 pieces per side", head + " 0 \r\n"},
        {"negative pieces per side", head + "-2 \r\n 3 \r\n 1 \r\n 4 \r\n 2 \r\n"},
        {"repeated piece", head + " 2 \r\n 3 \r\n 1 \r\n 1 \r\n 2 \r\n"},
        {"piece 0", head + " 2 \r\n 3 \r\n 1 \r\n 0 \r\n 2 \r\n"},
        {"piece beyond the count", head + " 2 \r\n 3 \r\n 1 \r\n 5 \r\n 2 \r\n"},
        {"a word", head + " 2 \r\n 3 \r\n one \r\n 4 \r\n 2 \r\n"},
        {"a fraction", head + " 2 \r\n 3 \r\n 1.0 \r\n 4 \r\n 2 \r\n"},
        {"digits then letters", head + " 2 \r\n 3x \r\n 1 \r\n 4 \r\n 2 \r\n"},
        {"a tab", head + " 2 \r\n\t3 \r\n 1 \r\n 4 \r\n 2 \r\n"},
        {"a lone sign", head + " 2 \r\n - \r\n 1 \r\n 4 \r\n 2 \r\n"},
        {"an empty field between commas", head + "2,3,,1,4,2"},
        {"beyond 16 bits", head + " 65538 \r\n 3 \r\n 1 \r\n 4 \r\n 2 \r\n"},
        {"far beyond 16 bits", head + " 99999999999999999999 \r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseSavedGame(c.bytes), std::nullopt) << c.why;
}

TEST(SavedGameFile, TextsAreUtf8OrElseLatin1) {
    const std::string numbers = " 2 \r\n 3 \r\n 1 \r\n 4 \r\n 2 \r\n";
    // Written here: UTF-8 comes back as it is.
    auto utf8 = ParseSavedGame("/home/zo\xC3\xAB/B\xC3\xA4r.jpg\r\nB\xC3\xA4r\r\n" + numbers);
    // Stops the test on an empty result, which the lines below would otherwise dereference.
    ASSERT_TRUE(utf8);
    EXPECT_EQ(utf8->PicturePath, "/home/zo\xC3\xAB/B\xC3\xA4r.jpg");
    EXPECT_EQ(utf8->PictureName, "B\xC3\xA4r");
    // Written on Windows in its one-byte code page: both lines read as Latin-1,
    // also the one that alone would pass as UTF-8.
    auto latin1 = ParseSavedGame("C:\\Bilder\\B\xE4r.jpg\r\nBar\r\n" + numbers);
    ASSERT_TRUE(latin1);
    EXPECT_EQ(latin1->PicturePath, "C:\\Bilder\\B\xC3\xA4r.jpg");
    EXPECT_EQ(latin1->PictureName, "Bar");
    auto mixed = ParseSavedGame("/x\xC3\xA4.jpg\r\nB\xE4r\r\n" + numbers);
    ASSERT_TRUE(mixed);
    // The E4 in the name is not valid UTF-8, so the path is converted too: its C3 becomes C3 83
    // and its A4 becomes C2 A4.
    EXPECT_EQ(mixed->PicturePath, "/x\xC3\x83\xC2\xA4.jpg");
    EXPECT_EQ(mixed->PictureName, "B\xC3\xA4r");
}

TEST(SavedGameFile, Utf8CheckRefusesMalformedForms) {
    EXPECT_TRUE(files::IsValidUtf8(""));
    EXPECT_TRUE(files::IsValidUtf8("plain"));
    EXPECT_TRUE(files::IsValidUtf8("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x90\xBF"));  // ä € chipmunk
    // Among these are a continuation byte alone, sequences cut short, overlong forms, a surrogate
    // (ED A0 80) and a value above U+10FFFF (F4 90 80 80).
    for (const char* bad : {"\x80", "\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                            "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xE2\x82"})
        EXPECT_FALSE(files::IsValidUtf8(bad)) << bad;
    EXPECT_EQ(files::Latin1ToUtf8("a\xE9\xFF"), "a\xC3\xA9\xC3\xBF");
}

TEST(SavedGameFile, WriterRefusesWhatCouldNotBeReadBack) {
    SavedGame g = TwoByTwo();
    // The path must fit on one line: written as it is, "lines.jpg" would be read back as the
    // picture's name.
    g.PicturePath = "/tmp/two\nlines.jpg";
    EXPECT_EQ(SavedGameBytes(g), std::nullopt);
    g = TwoByTwo();
    g.PictureName = "carriage\rreturn";
    EXPECT_EQ(SavedGameBytes(g), std::nullopt);
    // A game whose pieces are not each of 0..n x n - 1 once cannot even be held.
    EXPECT_EQ(game::Board::FromPieces(2, {0, 0, 3, 1}), std::nullopt);
    // Four cells are given where 3 x 3 needs nine.
    EXPECT_EQ(game::Board::FromPieces(3, {2, 0, 3, 1}), std::nullopt);
}
