// The pieces of a text run: what goes in comes out, and copies and views stay apart.
#include "standins/pdflib/content/text_pieces.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace standins::pdflib {
namespace {

std::string Printed(const TextPieces& pieces) {
  std::string out;
  for (const TextPiece piece : pieces)
    out += "[" + std::string(piece.bytes) + " " + std::to_string(piece.adjustment) + "]";
  return out;
}

TEST(TextPiecesTest, GivesBackEachPieceInOrder) {
  const std::string held("a\0b", 3);
  const TextPieces pieces({{held, -120.5}, {"", 30}, {"cd", 0}});
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].bytes, held);
  EXPECT_EQ(pieces[0].adjustment, -120.5);
  EXPECT_TRUE(pieces[1].bytes.empty());
  EXPECT_EQ(pieces[1].adjustment, 30);
  EXPECT_EQ(pieces.front().bytes, held);
  EXPECT_EQ(pieces.Bytes(), std::string("a\0bcd", 5));
  EXPECT_TRUE(TextPieces().empty());
  EXPECT_TRUE(TextPieces().Bytes().empty());
}

TEST(TextPiecesTest, ACopyOwnsItsBytesAndMayBeMadeFromViewsOfItself) {
  TextPieces pieces({{"abcdef", 5}, {"gh", 0}});
  const TextPieces copy = pieces;
  // The views read the block that the assignment replaces.
  pieces = std::vector<TextPiece>{{pieces[0].bytes.substr(2), 1}, pieces[1]};
  EXPECT_EQ(Printed(pieces), "[cdef 1.000000][gh 0.000000]");
  EXPECT_EQ(Printed(copy), "[abcdef 5.000000][gh 0.000000]");
  TextPieces moved = std::move(pieces);
  EXPECT_EQ(moved.size(), 2u);
}

}  // namespace
}  // namespace standins::pdflib
