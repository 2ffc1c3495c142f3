// Tables laid out with tabs and spaces: the column shape of a line, the runs of short lines of a
// page, and tab-aligned rows grouped into one figure through the real engine.
#include "module/detectors/tab_space_table_handler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/detectors/line_columns.h"
#include "module/detectors/tab_space_blocks.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "platform/com/error_observer.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::DocxBuilder;
using standins::document::build::Tab;
using vlmx::ElementRecord;
using vlmx::LineColumnSignature;

// The layout facts are set by hand, so no document is needed. Empty text counts as blank too,
// because the search for a character other than space, tab or carriage return then finds nothing.
ElementRecord Line(const std::u16string& text, int32_t lines = 1) {
  ElementRecord record;
  record.textElement = true;
  record.lineCount = lines;
  record.singleLine = lines == 1;
  record.lineText = text;
  record.blank = text.find_first_not_of(u" \t\r") == std::u16string::npos;
  return record;
}

TEST(LineColumns, SignaturesOfLines) {
  struct Case {
    std::u16string text;
    LineColumnSignature signature;
  };
  // The third number follows the pieces of text: 2 for two words around a tab, 3 for three words
  // parted by runs of spaces, 1 for indented text, whose four leading spaces show up as the 4
  // before it. List items and blank lines get the edge signature, the same value the votes below
  // use where a line has no row beside it.
  const Case cases[] = {
      {u"word\tword", {0, 0, 2, 2}},
      {u"Name    Age  City\r", {0, 0, 3, 2}},
      {u"    Indented text", {0, 4, 1, 1}},
      {u"1.   First item", vlmx::kEdgeSignature},
      {u"a)   Second item", vlmx::kEdgeSignature},
      {u"Name _ Date _ Place _", {-1, 0, 1, 1}},
      {u"   ", vlmx::kEdgeSignature},
  };
  for (const Case& c : cases) EXPECT_EQ(vlmx::AnalyzeLineColumns(Line(c.text)), c.signature);
}

// The arguments are the line above, the line itself and the line below. A three-column row still
// gets its vote with an edge on one side, while a single column between two edges gets 0.
TEST(LineColumns, VotesFollowTheColumnsAroundALine) {
  const LineColumnSignature row{0, 0, 3, 3};
  EXPECT_EQ(vlmx::VoteTableRow(vlmx::kEdgeSignature, row, row), 1) << "a first row";
  EXPECT_EQ(vlmx::VoteTableRow(row, row, row), 1);
  EXPECT_EQ(vlmx::VoteTableRow(row, row, vlmx::kEdgeSignature), 1) << "a last row";
  EXPECT_EQ(vlmx::VoteTableRow(vlmx::kEdgeSignature, {0, 0, 1, 1}, vlmx::kEdgeSignature), 0) << "plain text";
}

// Spans hold the first and last record index, both included: {0, 6} covers all seven records up to
// "d", and {0, 2} stops at "c".
TEST(TabSpaceBlocks, RunsOfShortLines) {
  std::vector<ElementRecord> records = {Line(u"a  b"), Line(u"c  d")};
  std::vector<vlmx::RecordSpan> blocks;
  EXPECT_FALSE(vlmx::FindTabSpaceBlocks(records, &blocks)) << "two lines are too few";

  records = {Line(u"a"), Line(u"b"), Line(u"c"), Line(u""), Line(u""), Line(u""), Line(u"d")};
  EXPECT_TRUE(vlmx::FindTabSpaceBlocks(records, &blocks));
  EXPECT_EQ(blocks, (std::vector<vlmx::RecordSpan>{{0, 6}})) << "three blank lines keep the block open";

  // Emptied before each further search, so a span left from the last one cannot satisfy the check.
  blocks.clear();
  records = {Line(u"a"), Line(u"b"), Line(u"c"), Line(u""), Line(u""), Line(u""), Line(u""), Line(u"d")};
  EXPECT_TRUE(vlmx::FindTabSpaceBlocks(records, &blocks));
  EXPECT_EQ(blocks.front(), (vlmx::RecordSpan{0, 2})) << "the fourth closes it before the blank run";

  blocks.clear();
  // Three records are enough when each is one line, as "a", "b", "c" above show, so the height of
  // three lines is what keeps the block from opening.
  records = {Line(u"a", 3), Line(u"b", 3), Line(u"c", 3)};
  EXPECT_FALSE(vlmx::FindTabSpaceBlocks(records, &blocks)) << "tall paragraphs open no block";
}

/// The kinds of an element's kids in order: "MC" for marked content, else the element's type.
std::string KidKinds(pdf::Element element) {
  std::string kinds;
  for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
    const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
    if (!kinds.empty()) kinds += ' ';
    kinds += kid.IsElement() ? vlmx::AtomText(vlmx::TypeOf(kid.element)) : "MC";
  }
  return kinds;
}

TEST(TabSpaceTables, TabAlignedLinesOfThreeColumnsAreGrouped) {
  // About 340 characters, a long paragraph before and after the rows, so the group has ordinary
  // text to stop at on both sides.
  std::string body;
  for (int i = 0; i < 12; ++i) body += "Running text of the report. ";
  DocxBuilder builder;
  builder.Paragraph(body);
  const char* rows[][3] = {
      {"Name", "Age", "City"}, {"Ann", "31", "Oslo"}, {"Bob", "42", "Rome"}, {"Cid", "27", "Lima"}};
  // Each row is one paragraph of three words with two tabs between them, which is where the two
  // Spans of each P come from.
  for (const auto& row : rows) builder.Paragraph(row[0], Tab(), row[1], Tab(), row[2]);
  builder.Paragraph(body);
  rework_test::ReworkedConversion conversion;
  ASSERT_TRUE(conversion.ConvertWithListenerContext(builder.Bytes()));
  // Recording starts before the structure pass, since an error can be reported while the pass
  // still returns S_OK.
  const com::ErrorRecorder errors;
  ASSERT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  // Each run of tabs after a row's first word is a padded Span between the words.
  const std::string tree = conversion.Tree();
  // The indentation proves the nesting: the rows are direct kids of the Figure. Their text runs
  // together because the tabs sit in the Spans, and the match ends at the last row's own line,
  // before its Spans.
  EXPECT_THAT(tree,
              ::testing::HasSubstr("  Figure\n    P \"NameAgeCity\"\n      Span \" \"\n      Span \" \"\n"
                                   "    P \"Ann31Oslo\"\n      Span \" \"\n      Span \" \"\n"
                                   "    P \"Bob42Rome\"\n      Span \" \"\n      Span \" \"\n"
                                   "    P \"Cid27Lima\"\n"))
      << tree;
  vlmx::HostFrame frame;
  // The index counts from 0, and the running text comes first, so 1 is the "Name" row: three words
  // with a Span in each of the two gaps.
  EXPECT_EQ(KidKinds(conversion.Find("P", 1)), "MC Span MC Span MC");
}

}  // namespace
}  // namespace detectors_test
