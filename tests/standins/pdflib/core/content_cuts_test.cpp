// Cuts of long content into pieces that are tokenized apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standins/pdflib/content/content_cuts.h"

namespace standins::pdflib {
namespace {

// With pieces of one byte every line end outside a string, comment, array or dictionary is a cut.
TEST(ContentCuts, FallOnlyAtLineEndsOutsideStringsCommentsAndBrackets) {
  const std::string data =
      "a\n"                  // 2
      "(b\nc) Tj\n"          // 11: the string's line end is not a cut
      "(x\\)\ny) Tj\n"       // 22: nor one after an escaped parenthesis
      "%(d\n"                // 26: a comment ends at its line end
      "<0A\n0B> Tj\n"        // 37
      "[1\n2] TJ\n"          // 46
      "/P <<\n/K 1>> BDC\n"  // 63
      "e\n";
  EXPECT_EQ(ContentCuts(data, 1, 100), (std::vector<size_t>{2, 11, 22, 26, 37, 46, 63}));
}

TEST(ContentCuts, KeepPiecesLongAndFewAsAsked) {
  std::string data;
  for (int line = 0; line < 100; ++line) data += "0 0 m 1 1 l S\n";  // 14 bytes a line
  const std::vector<size_t> cuts = ContentCuts(data, 100, 4);
  ASSERT_EQ(cuts.size(), 3u);
  size_t previous = 0;
  for (const size_t cut : cuts) {
    EXPECT_EQ(data[cut - 1], '\n');
    EXPECT_GE(cut - previous, 100u);
    previous = cut;
  }
  EXPECT_TRUE(ContentCuts(data, 100, 1).empty());
  EXPECT_TRUE(ContentCuts(data, data.size(), 8).empty());
}

// Content that the walk cannot follow to its end is not cut at all.
TEST(ContentCuts, NoneWhereTheWalkCannotFollowTheTokens) {
  const char* const cases[] = {
      "q\nBI /W 1 /H 1 /BPC 8 ID \x01\n) EI\nQ\n",  // inline image data
      "q\n] Q\n0 0 m\n",                            // a bracket that closes nothing
      "q\n>> Q\n0 0 m\n",
      "q\n> Q\n0 0 m\n",
      "q\n) Q\n0 0 m\n",
      "q\n{ 1 } Q\n0 0 m\n",  // braces belong to functions, not content
  };
  for (const char* data : cases) EXPECT_TRUE(ContentCuts(data, 1, 100).empty()) << data;
}

}  // namespace
}  // namespace standins::pdflib
