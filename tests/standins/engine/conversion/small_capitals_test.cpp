// Small capitals: lowercase letters are drawn as capitals of a reduced size, capitals keep the
// full size, and the text, the tags and the extracted words stay the document's own letters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/layout/shaping/text_style.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// The text size of the probe, in half points: 40 points, so that one pixel at 72 dpi is a point.
constexpr int kHalfPoints = 80;
/// How far apart, in points, two ink heights may lie and still be the same letters' height.
constexpr int kHeightTolerance = 1;
/// How close, in points, two pieces of text must lie to be one word.
constexpr double kTouching = 0.5;

constexpr char kSmallCapsStyle[] =
    "<w:style w:type=\"character\" w:styleId=\"Smaller\"><w:name w:val=\"Smaller\"/>"
    "<w:rPr><w:smallCaps/></w:rPr></w:style>";

/// A paragraph of one run of `text` in style `paragraphStyle`, with `runProperties` and a size.
std::string Line(const std::string& paragraphStyle, const std::string& runProperties, const std::string& text,
                 int halfPoints = kHalfPoints) {
  const std::string style =
      paragraphStyle.empty() ? "" : "<w:pPr><w:pStyle w:val=\"" + paragraphStyle + "\"/></w:pPr>";
  return "<w:p>" + style + "<w:r><w:rPr>" + runProperties + "<w:sz w:val=\"" + std::to_string(halfPoints) +
         "\"/></w:rPr><w:t>" + text + "</w:t></w:r></w:p>";
}

/// A word as pdftotext finds it: its text and its box in points from the page's top left.
struct Word {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

std::vector<Word> WordsOf(const std::string& path) {
  const std::string output = Run("pdftotext -f 1 -l 1 -bbox '" + path + "' -").output;
  const std::regex word(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
  std::vector<Word> words;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), word); it != std::sregex_iterator();
       ++it) {
    const std::smatch& found = *it;
    const Word next{found[5], std::stod(found[1]), std::stod(found[2]), std::stod(found[3]),
                    std::stod(found[4])};
    // A change of size within a word cuts it in two pieces that touch; they are one word.
    if (!words.empty() && std::abs(next.left - words.back().right) < kTouching &&
        next.top < words.back().bottom) {
      words.back().text += next.text;
      words.back().right = next.right;
      words.back().top = std::min(words.back().top, next.top);
      words.back().bottom = std::max(words.back().bottom, next.bottom);
      continue;
    }
    words.push_back(next);
  }
  return words;
}

/// The height in points of the black ink inside a word's box, from its highest to its lowest row.
int InkHeight(const std::string& path, const Word& word) {
  const int rows = static_cast<int>(word.bottom - word.top);
  const int columns = static_cast<int>(word.right - word.left);
  const std::string grid =
      ColourGrid(path, {word.left, word.top, word.right - word.left, word.bottom - word.top, columns, rows});
  int first = -1, last = -1, row = 0;
  for (size_t start = 0; start < grid.size(); ++row) {
    const size_t end = std::min(grid.find('\n', start), grid.size());
    if (grid.substr(start, end - start).find('k') != std::string::npos) {
      if (first < 0) first = row;
      last = row;
    }
    start = end + 1;
  }
  return first < 0 ? 0 : last - first + 1;
}

TEST(EngineSmallCapitals, LowercaseIsDrawnAsSmallCapitalsAndReadsAsWritten) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const int reducedHalfPoints = static_cast<int>(kHalfPoints * standins::layout::kSmallCapitalRatio + 0.5);
  const std::string blocks = Line("Heading1", "<w:smallCaps/>", "little") +
                             Line("", "<w:rStyle w:val=\"Smaller\"/>", "Little") + Line("", "", "little") +
                             Line("", "", "LITTLE") + Line("", "", "LITTLE", reducedHalfPoints);
  const std::string docx = build::DocxBuilder().Style(kSmallCapsStyle).RawBlock(blocks).Bytes();

  const Conversion conversion = Convert(docx, TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  EXPECT_EQ(TagTree(conversion.document),
            "Sect\n"
            "  H1 \"little\"\n"
            "  P \"Little\"\n"
            "  P \"little\"\n"
            "  P \"LITTLE\"\n"
            "  P \"LITTLE\"\n");
  const std::string path = SaveAndClose(conversion.document, "small-capitals.pdf");

  const std::vector<Word> words = WordsOf(path);
  ASSERT_EQ(words.size(), 5u);
  const Word& smallHeading = words[0];
  const Word& styledCapital = words[1];
  const Word& lowercase = words[2];
  const Word& capitals = words[3];
  const Word& reducedCapitals = words[4];
  // The extracted text keeps the document's case.
  EXPECT_EQ(smallHeading.text, "little");
  EXPECT_EQ(styledCapital.text, "Little");
  // Capitals, even small ones, are wider than these narrow lowercase letters.
  EXPECT_GT(smallHeading.right - smallHeading.left, lowercase.right - lowercase.left);

  const int reducedHeight = InkHeight(path, reducedCapitals);
  const int fullHeight = InkHeight(path, capitals);
  ASSERT_GT(reducedHeight, 0);
  EXPECT_LT(reducedHeight + 3, fullHeight);
  EXPECT_NEAR(InkHeight(path, smallHeading), reducedHeight, kHeightTolerance);
  // A capital of the run keeps the full size.
  EXPECT_NEAR(InkHeight(path, styledCapital), fullHeight, kHeightTolerance);
  // The lowercase word rises above the small capitals with its ascenders.
  EXPECT_GT(InkHeight(path, lowercase), reducedHeight + 3);
}

}  // namespace
}  // namespace engine_test
