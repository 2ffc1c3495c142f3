// Documents with line numbers in the margin, and the words a page shows with their boxes, for the
// tests of line numbering on both routes.
#pragma once

#include <cctype>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "standins/document/builder/docx_builder.h"
#include "tests/support/shell_run.h"

namespace test_support {

/// Where a line number's right edge stands on a Letter page with one-inch margins: a quarter of
/// an inch left of the text.
inline constexpr double kNumberRightEdge = 72 - 18;

/// A word that pdftotext finds on a page, its box in points from the page's top-left corner.
struct PlacedWord {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

/// The words of page `page` (from 1) of a PDF file, in reading order.
inline std::vector<PlacedWord> WordsOnPage(const std::string& pdf, int page) {
  const std::string number = std::to_string(page);
  const std::string output =
      RunShell("pdftotext -bbox -f " + number + " -l " + number + " " + Quoted(pdf) + " -").output;
  static const std::regex kWord(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PlacedWord> words;
  for (auto it = std::sregex_iterator(output.begin(), output.end(), kWord); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    words.push_back({m[5].str(), std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()),
                     std::stod(m[4].str())});
  }
  return words;
}

inline bool InLeftMargin(const PlacedWord& word) { return word.right < 72; }

/// Each number in the left margin with the text word on its baseline, "3 Delta", top to bottom;
/// "3 ?" for a number beside no word. Numbers and text share one font and size, so words on one
/// baseline share the bottom of their boxes.
inline std::vector<std::string> NumbersBesideWords(const std::vector<PlacedWord>& words) {
  constexpr double kSameBaseline = 0.5;
  std::vector<std::string> pairs;
  for (const PlacedWord& number : words) {
    if (!InLeftMargin(number)) continue;
    std::string beside = "?";
    for (const PlacedWord& word : words) {
      if (!InLeftMargin(word) && std::abs(word.bottom - number.bottom) < kSameBaseline) {
        beside = word.text;
        break;
      }
    }
    pairs.push_back(number.text + " " + beside);
  }
  return pairs;
}

/// "Alpha", "Beta", a one-cell table "Inside", "Gamma" that suppresses numbering, then "Delta",
/// every line numbered.
inline std::string EveryLineNumbered() {
  namespace build = standins::document::build;
  return build::DocxBuilder()
      .Paragraph("Alpha")
      .Paragraph("Beta")
      .Table({{"Inside"}})
      .StyledParagraph("", {build::Fragment("Gamma")}, "<w:suppressLineNumbers/>")
      .Paragraph("Delta")
      .LastSection("<w:lnNumType w:countBy=\"1\" w:restart=\"continuous\"/>")
      .Bytes();
}

/// `count` one-line paragraphs "Line1", "Line2", ..., every fifth line numbered, the count
/// starting again on each page.
inline std::string FifthLinesNumbered(int count) {
  standins::document::build::DocxBuilder document;
  for (int i = 1; i <= count; ++i) document.Paragraph("Line" + std::to_string(i));
  return document.LastSection("<w:lnNumType w:countBy=\"5\" w:restart=\"newPage\"/>").Bytes();
}

/// What FifthLinesNumbered's page ought to show: beside its n-th line, for every n that five
/// divides, the number n.
inline std::vector<std::string> ExpectedFifthLineNumbers(const std::vector<PlacedWord>& words) {
  std::vector<std::string> expected;
  int line = 0;
  for (const PlacedWord& word : words) {
    if (InLeftMargin(word)) continue;
    if (++line % 5 == 0) expected.push_back(std::to_string(line) + " " + word.text);
  }
  return expected;
}

/// The text of the structure tree, as poppler reads it.
inline std::string StructureText(const std::string& pdf) {
  return RunShell("pdfinfo -struct-text " + Quoted(pdf)).output;
}

/// Whether a line of the structure tree's text is a number alone.
inline bool HasNumberLine(const std::string& text) {
  static const std::regex kNumberLine(R"((^|\n)\s*"?[0-9]+"?\s*(\n|$))");
  return std::regex_search(text, kNumberLine);
}

}  // namespace test_support
