// Typed tables of contents: the measures of a line, the comparison with headings, and a typed
// contents page of an eight-page report rebuilt as a "TOC" whose entries link to their headings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/detectors/toc_detector.h"
#include "module/detectors/toc_line_features.h"
#include "module/detectors/toc_text_match.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "platform/com/error_observer.h"
#include "platform/pdf/doc_model.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/testing/tag_tree_dump.h"
#include "tests/module/detectors/styled_elements.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using standins::document::build::PageBreak;
using standins::document::build::Tab;
using vlmx::TocLineFeatures;

TEST(TocLineFeatures, MeasuresLeadersAndPageNumbers) {
  struct Case {
    std::u16string text;
    int32_t innerTabs;
    bool linked;
    TocLineFeatures expected;
  };
  const Case cases[] = {
      // 25 characters, ten of them dots; a single space is no leader.
      {u"Introduction .......... 5", 0, false, {false, true, 10, 0, 0, 0, 0, 40}},
      {u"e.g. 5", 0, false, {false, true, 0, 0, 0, 0, 0, 0}},
      {u"2.1  Methods\t\t14", 2, false, {true, true, 0, 0, 0, 4, 0, 25}},
      {u"2.1  Methods\t\t14", 2, true, {true, true, 0, 0, 0, 0, 0, 0}},
      // Without a page number at the end the tabs inside count nothing.
      {u"Appendix\t\tnotes", 2, false, {false, false, 0, 0, 0, 0, 0, 0}},
      {u"Preface \u2026\u2026\u2026 iv\r", 0, false, {false, true, 0, 0, 0, 0, 3, 20}},
  };
  // Two of the eight measures, the fifth and sixth in each row, take no part in the comparison, so
  // a change to them shows here only through leaderPercent. That value is the leader's share of
  // the whole line: in the third row 4 of 16 characters give 25, and in the last 3 ellipses of 15
  // characters give 20, with the closing \r counted.
  for (const Case& c : cases) {
    const TocLineFeatures line = vlmx::MeasureTocLine(c.text, c.innerTabs, c.linked);
    EXPECT_EQ(line.firstDigit, c.expected.firstDigit);
    EXPECT_EQ(line.pageNumber, c.expected.pageNumber);
    EXPECT_EQ(line.dots, c.expected.dots);
    EXPECT_EQ(line.spaces, c.expected.spaces);
    EXPECT_EQ(line.ellipses, c.expected.ellipses);
    EXPECT_EQ(line.leaderPercent, c.expected.leaderPercent);
  }
  // Only tabs with text on both sides count. The single tabs at either end are left out and the
  // three between A and B remain; in the next line a lone space is not text enough to make its
  // tabs inner ones.
  EXPECT_EQ(vlmx::LongestInnerTabRun(u"\tA\t\t\tB\t"), 3);
  EXPECT_EQ(vlmx::LongestInnerTabRun(u"\t \t"), 0);
  EXPECT_EQ(vlmx::LongestInnerTabRun(u"no tabs"), 0);
}

// Feature 8 of a line combines its dot count with its neighbour's by a bitwise AND, not a logical
// one: 2 and 4 share no bit and give 0, while 3 (011) and 5 (101) share the lowest and give 1. A
// logical AND would give 1 both times, so rewriting it changes the input of the probability.
TEST(TocLineFeatures, NeighboursShareLeadersBitwise) {
  TocLineFeatures a;
  TocLineFeatures b;
  a.dots = 2;
  b.dots = 4;
  EXPECT_EQ(vlmx::BuildTocFeatureVectors({a, b})[0][8], 0.0) << "2 AND 4 is 0";
  a.dots = 3;
  b.dots = 5;
  EXPECT_EQ(vlmx::BuildTocFeatureVectors({a, b})[0][8], 1.0);
  // A contents line: page number after a leader, like its neighbours.
  TocLineFeatures line;
  line.pageNumber = true;
  line.dots = 12;
  line.leaderPercent = 40;
  // Three equal lines give the middle one a like neighbour on each side, which is why vectors[1]
  // is judged. The blank line below stands alone and has to stay under the same threshold.
  const auto vectors = vlmx::BuildTocFeatureVectors({line, line, line});
  EXPECT_GT(vlmx::TocLineProbability(vectors[1]), vlmx::kTocLineProbability);
  EXPECT_LT(vlmx::TocLineProbability(vlmx::BuildTocFeatureVectors({TocLineFeatures{}})[0]),
            vlmx::kTocLineProbability);
}

TEST(TocTextMatch, LinesMatchHeadingsByTheirLongestCommonStretch) {
  // The cut returns an optional: a line without a page number gives no value, which becomes an
  // empty text here. An empty text matches no heading, as the last check of this test shows.
  const auto normalized = [](std::u16string_view line) {
    return vlmx::NormalizeForMatch(vlmx::CutTocPageNumber(line).value_or(u""));
  };
  // Only the number at the end goes, together with its leader; the 2 inside the title is part of
  // the heading and stays.
  EXPECT_EQ(normalized(u"Chapter 2 Methods ........ 14"), u"chapter2methods");
  EXPECT_EQ(vlmx::LongestCommonSubstring(u"chapter2methods", u"methods"), 7);
  // The common stretch is held against the longer text: 0.73 x 15 is 10.95, so the 7 letters of
  // "methods" are too few even though that whole word lies inside the line.
  EXPECT_FALSE(vlmx::NormalizedTextsMatch(u"chapter2methods", u"methods")) << "7 < 0.73 x 15";
  EXPECT_TRUE(vlmx::NormalizedTextsMatch(u"chapter2methods", u"chapter2methods"));
  EXPECT_FALSE(vlmx::CutTocPageNumber(u"Introduction").has_value()) << "letters only name no heading";
  // Letters are lowered, while the control character, the hyphen and the space drop out, so
  // differences in punctuation and spacing do not spoil a match.
  EXPECT_EQ(vlmx::NormalizeForMatch(u"A\u0083b-C 1"), u"abc1");
  EXPECT_FALSE(vlmx::NormalizedTextsMatch(u"methods", u""));
}

// The last page to search is a quarter of the page count, rounded up. With three pages the
// detector raises stop at once, and nothing is searched.
TEST(TocDetector, SearchesTheFirstQuarterOfLongerDocuments) {
  vlmx::CHandCraftedTOCDetector detector(nullptr);
  detector.SetPageCount(3);
  EXPECT_EQ(detector.stop, 1) << "three pages have no contents to find";
  vlmx::CHandCraftedTOCDetector longer(nullptr);
  longer.SetPageCount(10);
  EXPECT_EQ(longer.GetLastTocPage(), 3) << "ceil(2.5)";
  EXPECT_EQ(longer.stop, 0);
}

TEST(TocStructure, EverythingFromTheFirstToTheLastEntryBecomesAnEntryInTheBlocksPlace) {
  StyledElements tree;
  const pdf::Element section = tree.Add("Sect", {});
  std::vector<pdf::Element> kids;
  for (int i = 0; i < 10; ++i) kids.push_back(tree.AddKid(section, "P"));
  vlmx::CHandCraftedTOCDetector detector(nullptr);
  // The search is left out: the fields it would fill are set by hand, so that Process is tested on
  // its own. Numbers and elements have to agree, here the position in kids and the paragraph at
  // that position.
  detector.pdfDocument = tree.Document();
  // Entries at 5, 6 and 8: the plain paragraph at 7 lies inside the block too.
  detector.firstNumber = 5;
  detector.firstElement = kids[5];
  detector.lastNumber = 8;
  detector.lastElement = kids[8];
  // Both ends are included, so 5 to 8 gives four entries. Five paragraphs stay in front of the
  // block and one behind it, and the new TOC takes the place the block had in the section.
  detector.Process(5, 8);
  EXPECT_EQ(tree.Tree(section),
            "Sect\n  P\n  P\n  P\n  P\n  P\n  TOC\n    TOCI\n    TOCI\n    TOCI\n    TOCI\n  P\n");
  EXPECT_EQ(detector.elementBeforeToc, kids[4]);
}

// Both spans move under a single Reference and keep their order; one Reference for each span would
// split the entry.
TEST(TocStructure, ALinedEntryKeepsItsKidsInsideOneReference) {
  StyledElements tree;
  const pdf::Element line = tree.Add("TOCI", {});
  tree.AddKid(line, "Span");
  tree.AddKid(line, "Span");
  vlmx::WrapLineInReference(tree.Document(), line);
  EXPECT_EQ(tree.Tree(line), "TOCI\n  Reference\n    Span\n    Span\n");
}

/// A contents line: the title, a tab to a dotted right tab stop and the page number.
const std::string kContentsStyle =
    "<w:style w:type=\"paragraph\" w:styleId=\"ContentsLine\"><w:name w:val=\"Contents Line\"/>"
    "<w:pPr><w:tabs><w:tab w:val=\"right\" w:leader=\"dot\" w:pos=\"8640\"/></w:tabs></w:pPr></w:style>";

// The title and seven contents lines fill page one, and each chapter starts a page of its own,
// which makes 1 + 7 = 8 pages. The contents are ordinary paragraphs with a tab and a typed number,
// so the detector has to find them by their looks.
std::string EightPageReport() {
  const char* chapters[] = {"Introduction", "Background", "Methods",   "Results",
                            "Discussion",   "Conclusion", "References"};
  std::string body;
  for (int i = 0; i < 10; ++i) body += "The study looks at the rivers of the northern valleys. ";
  DocxBuilder builder;
  builder.Style(kContentsStyle);
  builder.Paragraph("A report on rivers");
  // The typed number is the page the chapter really stands on: i = 0 gives 2 for "Introduction"
  // and i = 6 gives 8 for "References".
  for (int i = 0; i < 7; ++i)
    builder.StyledParagraph("ContentsLine", {chapters[i], Tab(), std::to_string(i + 2)});
  for (const char* chapter : chapters) {
    builder.Paragraph(PageBreak());
    builder.Heading(1, chapter);
    builder.Paragraph(body);
  }
  return builder.Bytes();
}

/// The page index that each link annotation of the first page leads to, in order.
std::vector<int32_t> LinkedPages(pdf::Document document) {
  vlmx::HostFrame frame;
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, document, 0);
  std::vector<int32_t> pages;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::DocModel::AnnotationCount, page); ++i) {
    const pdf::Action action =
        vlmx::CallHost(pdf::DocModel::AnnotationAction, vlmx::CallHost(pdf::DocModel::AnnotationAt, page, i));
    // No page has the index -1, so a destination that leaves the target unwritten shows up in the
    // list instead of passing for the first page.
    int32_t target = -1;
    vlmx::CallHost(pdf::DocModel::DestinationTarget, vlmx::CallHost(pdf::DocModel::ActionDestination, action),
                   &target, nullptr, nullptr, nullptr);
    pages.push_back(target);
  }
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  return pages;
}

TEST(TocDetector, TypedContentsBecomeATocLinkedToTheHeadings) {
  rework_test::ReworkedConversion conversion;
  ASSERT_TRUE(conversion.ConvertWithListenerContext(EightPageReport()));
  // Recording starts after the conversion, so the list holds what building the structure tree
  // reports and nothing earlier. Errors swallowed on the way do not have to change the returned
  // code, hence the loop that turns each report into a failure.
  const com::ErrorRecorder errors;
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  standins::engine::testing::DumpOptions options;
  // The links are counted by their OBJR lines further down, so the dump has to include object
  // references.
  options.objectReferences = true;
  const std::string tree = standins::engine::testing::DumpTagTree(conversion.Pdf(), options);
  EXPECT_THAT(tree, ::testing::HasSubstr(
                        "  P \"A report on rivers\"\n  TOC\n    TOCI\n      Reference \"Introduction"))
      << tree;
  EXPECT_EQ(conversion.Count("TOC"), 1);
  EXPECT_EQ(conversion.Count("TOCI"), 7);
  EXPECT_EQ(conversion.Count("Reference"), 7) << "every entry named its heading";
  // Seven H1 for seven chapters also shows that no contents line was taken for a heading, although
  // both carry the same titles.
  EXPECT_EQ(conversion.Count("H1"), 7);
  EXPECT_THAT(tree, ::testing::HasSubstr("Reference \"References")) << tree;
  // Each entry's Reference holds the entry's content and the link annotation.
  size_t links = 0;
  for (size_t at = tree.find(" OBJR\n"); at != std::string::npos; at = tree.find(" OBJR\n", at + 1)) ++links;
  EXPECT_EQ(links, 7u) << tree;
  // Targets are page indexes counted from zero: the first chapter is on the second page, index 1.
  // The order of the list is that of the annotations on the page, so it also checks that the links
  // follow the entries.
  EXPECT_EQ(LinkedPages(conversion.Pdf()), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}))
      << "chapter n's heading stands on page n + 1";
}

}  // namespace
}  // namespace detectors_test
