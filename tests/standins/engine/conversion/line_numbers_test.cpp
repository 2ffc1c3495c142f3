// Line numbers of a section: drawn in the left margin on the baselines of the counted lines,
// every countBy-th one, as layout artifacts that neither the tag tree nor its text holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "tests/support/line_numbered_documents.h"

namespace engine_test {
namespace {

using test_support::PlacedWord;

const PlacedWord* Find(const std::vector<PlacedWord>& words, const std::string& text) {
  for (const PlacedWord& word : words) {
    if (word.text == text) return &word;
  }
  return nullptr;
}

/// Whether a black run along the walk overlaps [from, to).
bool DarkBetween(const std::vector<ColourSpan>& spans, int from, int to) {
  for (const ColourSpan& span : spans) {
    if (span.colour == 'k' && span.start < to && span.start + span.length > from) return true;
  }
  return false;
}

TEST(EngineLineNumbers, EveryBodyLineButTablesAndSuppressedParagraphsIsNumberedBesideItsBaseline) {
  const std::string path = ConvertTaggedToFile(test_support::EveryLineNumbered(), "every-line.pdf");
  ASSERT_FALSE(path.empty());
  const std::vector<PlacedWord> words = test_support::WordsOnPage(path, 1);
  EXPECT_EQ(test_support::NumbersBesideWords(words),
            (std::vector<std::string>{"1 Alpha", "2 Beta", "3 Delta"}));
  for (const PlacedWord& word : words) {
    if (test_support::InLeftMargin(word)) {
      EXPECT_NEAR(word.right, test_support::kNumberRightEdge, 1.5) << word.text;
    }
  }
  // Drawn to pixels: ink left of the gap before the text beside "Delta", none beside "Gamma".
  const PlacedWord* delta = Find(words, "Delta");
  const PlacedWord* gamma = Find(words, "Gamma");
  ASSERT_NE(delta, nullptr);
  ASSERT_NE(gamma, nullptr);
  const auto across = [&](const PlacedWord& word) {
    return ColourSpansAcross(path, static_cast<int>((word.top + word.bottom) / 2));
  };
  const int edge = static_cast<int>(test_support::kNumberRightEdge);
  EXPECT_TRUE(DarkBetween(across(*delta), edge - 10, edge + 1));
  EXPECT_FALSE(DarkBetween(across(*delta), edge + 2, 71));
  EXPECT_FALSE(DarkBetween(across(*gamma), 0, 71));
}

TEST(EngineLineNumbers, EveryFifthLineIsNumberedAndTheCountStartsAgainOnEachPage) {
  const std::string path = ConvertTaggedToFile(test_support::FifthLinesNumbered(70), "fifth-lines.pdf");
  ASSERT_FALSE(path.empty());
  for (int page = 1; page <= 2; ++page) {
    const std::vector<PlacedWord> words = test_support::WordsOnPage(path, page);
    const std::vector<std::string> expected = test_support::ExpectedFifthLineNumbers(words);
    EXPECT_GE(expected.size(), page == 1 ? 5u : 1u);
    EXPECT_EQ(test_support::NumbersBesideWords(words), expected) << "page " << page;
  }
}

TEST(EngineLineNumbers, NumbersAreNeitherInTheTagTreeNorInItsText) {
  const std::string path = ConvertTaggedToFile(test_support::EveryLineNumbered(), "numbers-untagged.pdf");
  ASSERT_FALSE(path.empty());
  // The page shows them, the structure does not hold them.
  EXPECT_NE(engine_test::Run("pdftotext " + path + " -").output.find("3"), std::string::npos);
  const std::string structure = test_support::StructureText(path);
  EXPECT_NE(structure.find("Delta"), std::string::npos) << structure;
  EXPECT_FALSE(test_support::HasNumberLine(structure)) << structure;
  EXPECT_EQ(engine_test::Run("qpdf --check " + path).status, 0);
}

}  // namespace
}  // namespace engine_test
