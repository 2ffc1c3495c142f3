// The content of table cells, walked in step with the paragraphs of Word's cells: each keeps its
// own style and Layout, lists in cells nest, and the body walk goes on in step after the table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "platform/com/error_observer.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework/reworked_conversion.h"

namespace {

using standins::document::build::DocxBuilder;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace rework_test;

std::string Words(const std::string& word, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i == 0 ? "" : " ") + word;
  return text;
}

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
int Occurrences(const std::string& text, const std::string& part) {
  int found = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

// The id is what paragraphs refer to, and the name is what ends up as the element's type. The
// spacing gives each style some formatting of its own.
std::string NamedStyle(const std::string& id, const std::string& name) {
  return "<w:style w:type=\"paragraph\" w:styleId=\"" + id + "\"><w:name w:val=\"" + name +
         "\"/><w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing w:before=\"120\"/></w:pPr></w:style>";
}

// The text goes into the XML as it is, so it must not hold characters such as & or <. The space
// attribute keeps spaces at either end of the text.
std::string Run(const std::string& text) {
  return "<w:r><w:t xml:space=\"preserve\">" + text + "</w:t></w:r>";
}

// Takes the style's id, not its name: "Lead" here shows up in the tree as "Cell Lead".
std::string StyledXml(const std::string& style, const std::string& text) {
  return "<w:p><w:pPr><w:pStyle w:val=\"" + style + "\"/></w:pPr>" + Run(text) + "</w:p>";
}

// Levels count from 0. Every item uses the same numbering id, so neighbouring items of levels 0
// and 1 belong to one list with a sub-list.
std::string ListXml(int level, const std::string& text) {
  return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(level) +
         "\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>" + Run(text) + "</w:p>";
}

// The content must be whole block elements and must end with a paragraph, as WordprocessingML
// requires of a cell. A nested table therefore needs a paragraph after it.
std::string CellXml(const std::string& paragraphs) { return "<w:tc>" + paragraphs + "</w:tc>"; }

// The cells are ready-made paragraph XML, unlike the plain texts that the builder's own Table
// takes. This allows styles, lists and nested tables within a cell.
std::string TableXml(const std::vector<std::vector<std::string>>& rows) {
  std::string xml = "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>";
  for (const auto& row : rows) {
    xml += "<w:tr>";
    for (const std::string& cell : row) xml += CellXml(cell);
    xml += "</w:tr>";
  }
  return xml + "</w:tbl>";
}

/// Converts with detailed tagging on (the dynamic view off) and runs the structure pass; fails on
/// any swallowed error.
class CellContent : public ::testing::Test {
 protected:
  // Call it once the content is complete, because the document's bytes are taken here. The styles
  // can still be added at this point, as the paragraphs refer to them only by id.
  void Rework(DocxBuilder& builder) {
    builder.Style(NamedStyle("Lead", "Cell Lead")).Style(NamedStyle("Tail", "Cell Tail"));
    builder.Style(NamedStyle("After", "After Table"));
    ASSERT_TRUE(conversion_.Convert(builder.Bytes()));
    vlmx::g_pConversionContext->settings.setting0x56 = 1;
    before_ = conversion_.Tree();
    const com::ErrorRecorder errors;
    EXPECT_EQ(vlmx::CreateStructureTree(conversion_.Context(), conversion_.Pdf()), com::S_OK);
    for (const com::ErrorReport& report : errors.Reports())
      ADD_FAILURE() << report.place << ": " << report.message;
    tree_ = conversion_.Tree();
  }

  ReworkedConversion conversion_;
  std::string before_;
  std::string tree_;
};

TEST_F(CellContent, GivesEachCellParagraphItsOwnStyleAndNestsTheCellsLists) {
  DocxBuilder builder;
  builder.Paragraph("before");
  // The first cell puts styled paragraphs on both sides of a list with a sub-list, so the style of
  // "tail one" is right only if the list used up exactly its three Word paragraphs.
  builder.RawBlock(TableXml({{StyledXml("Lead", "lead one") + ListXml(0, "item") + ListXml(1, "sub item") +
                                  ListXml(0, "next item") + StyledXml("Tail", "tail one"),
                              StyledXml("Tail", "tail two")},
                             {StyledXml("Lead", "lead three"), StyledXml("Lead", "lead four")}}));
  builder.StyledParagraph("After", {"after"});
  Rework(builder);
  EXPECT_THAT(tree_, HasSubstr("Cell Lead \"lead one\"")) << before_ << "\n" << tree_;
  EXPECT_THAT(tree_, HasSubstr("Cell Tail \"tail one\"")) << "in step after the cell's list";
  EXPECT_THAT(tree_, HasSubstr("Cell Tail \"tail two\""));
  EXPECT_THAT(tree_, HasSubstr("Cell Lead \"lead four\""));
  // Each level is indented by two spaces. The sub-list L stands at 14, one level below its LBody
  // at 12, so it is a kid of the parent item's body and not of the outer list.
  EXPECT_THAT(tree_, HasSubstr("LBody \"item\"\n              L\n                LI"))
      << "the sub-list nests";
  // The outer list and its sub-list. The item paragraphs have a style as well, but it must not
  // replace the type L.
  EXPECT_EQ(conversion_.Count("L"), 2) << "a list keeps its type";
  EXPECT_THAT(tree_, HasSubstr("  After Table \"after\"\n")) << "in step after the table";
}

TEST_F(CellContent, ATableNestedInACellStandsForAllItsParagraphs) {
  DocxBuilder builder;
  const std::string nested = TableXml({{StyledXml("Lead", "inner one")}, {StyledXml("Lead", "inner two")}});
  // The outer cell holds four Word paragraphs: the lead, two in the nested table and the tail. The
  // nested table is one kid in the tree, so the walk has to pass over both inner paragraphs there
  // for the tail to get its own style.
  builder.RawBlock(TableXml({{StyledXml("Lead", "outer lead") + nested + StyledXml("Tail", "outer tail")}}));
  builder.StyledParagraph("After", {"after"});
  Rework(builder);
  EXPECT_THAT(tree_, HasSubstr("Cell Lead \"outer lead\"")) << before_ << "\n" << tree_;
  EXPECT_THAT(tree_, HasSubstr("Cell Tail \"outer tail\"")) << "in step after the nested table";
  EXPECT_THAT(tree_, HasSubstr("  After Table \"after\"\n"));
}

TEST_F(CellContent, MakesOneRowOfARowThatAPageBreakCut) {
  DocxBuilder builder;
  // The filler leaves too little of the page for the 500-word cell, so the second row is the one
  // cut.
  builder.Paragraph(Words("filler", 280));
  builder.Table({{"first", "short"}, {Words("long", 500), "beside"}, {"last", "row"}});
  builder.StyledParagraph("After", {"after"});
  Rework(builder);
  // A table whose first row starts with "long" can only be the continued part, because the whole
  // table starts with "first".
  ASSERT_THAT(before_, HasSubstr("  Table\n    TR\n      TD\n        P \"long")) << before_;
  EXPECT_EQ(conversion_.Count("Table"), 1) << before_ << "\n" << tree_;
  EXPECT_EQ(conversion_.Count("TR"), 3) << "Word's number of rows";
  EXPECT_THAT(tree_, HasSubstr("\"beside\"")) << "the cell beside the cut one keeps its place";
  // If the rest of the cut paragraph had kept an element of its own, this beginning would be found
  // twice.
  EXPECT_EQ(Occurrences(tree_, "Normal \"long long"), 1) << "the cut cell paragraph is one element";
  EXPECT_THAT(tree_, HasSubstr("  After Table \"after\"\n"));
}

TEST_F(CellContent, KeepsTheRepeatedHeadingRowsWithoutTheDynamicView) {
  std::vector<std::vector<std::string>> rows{{"name", "value"}};
  for (int i = 1; i <= 90; ++i) rows.push_back({"row " + std::to_string(i), "value"});
  DocxBuilder builder;
  // The second argument marks one heading row, which is repeated at the top of each page that the
  // table reaches.
  builder.Table(rows, 1).StyledParagraph("After", {"after"});
  Rework(builder);
  const int parts = Occurrences(before_, "  Table\n");
  ASSERT_GE(parts, 2) << before_;
  EXPECT_EQ(conversion_.Count("Table"), 1) << tree_;
  // Word has 91 rows: the heading and 90 more. Each part after the first adds one repeated
  // heading, so two parts give 92 rows and three give 93.
  EXPECT_EQ(conversion_.Count("TR"), 91 + parts - 1) << "each part's repeated heading row stays";
  EXPECT_EQ(Occurrences(tree_, "\"name\""), parts);
  EXPECT_THAT(tree_, HasSubstr("  After Table \"after\"\n"));
}

/// The walk on the dynamic route: the list bodies consume their Word paragraphs, so that each
/// table binds to its own Word table.
TEST(DynamicWalk, KeepsTablesApartAfterAList) {
  ReworkedConversion conversion;
  DocxBuilder builder;
  for (int i = 1; i <= 4; ++i) builder.ListItem(1, 0, "item " + std::to_string(i));
  // The paragraph between the tables keeps them from being neighbours, and their different row
  // counts make a mix-up visible: 2 + 1 = 3 rows in all.
  builder.Table({{"a1", "a2"}, {"a3", "a4"}}).Paragraph("between").Table({{"b1", "b2"}}).Paragraph("end");
  // The second argument chooses the dynamic route, so no setting is changed by hand here.
  ASSERT_TRUE(conversion.Convert(builder.Bytes(), true));
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(conversion.Count("Table"), 2) << conversion.Tree();
  EXPECT_EQ(conversion.Count("TR"), 3);
}

TEST(DynamicWalk, MakesOneTableOfATableWhoseLastRowAPageBreakCut) {
  ReworkedConversion conversion;
  DocxBuilder builder;
  builder.Paragraph(Words("filler", 280));
  // The cut row is the last one, so the second part of the table holds nothing but the rest of
  // that row.
  builder.Table({{"first", "short"}, {Words("long", 500), "beside"}}).Paragraph("after");
  ASSERT_TRUE(conversion.Convert(builder.Bytes(), true));
  ASSERT_GE(Occurrences(conversion.Tree(), "  Table\n"), 2) << "the engine cuts the table at the page";
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(conversion.Count("Table"), 1) << conversion.Tree();
  EXPECT_EQ(conversion.Count("TR"), 2) << "Word's number of rows";
  // A second part taken for a new table would find no Word table to pair with, since the document
  // has only one.
  EXPECT_FALSE(vlmx::g_pConversionContext->dynamicViewFailed) << "the second part is no table of its own";
}

TEST(DynamicWalk, DropsTheRepeatedHeadingRows) {
  ReworkedConversion conversion;
  std::vector<std::vector<std::string>> rows{{"name", "value"}};
  for (int i = 1; i <= 90; ++i) rows.push_back({"row " + std::to_string(i), "value"});
  ASSERT_TRUE(conversion.Convert(DocxBuilder().Table(rows, 1).Paragraph("after").Bytes(), true));
  const std::string before = conversion.Tree();
  // The heading must be there at least twice before the pass, or the single one afterwards would
  // prove nothing about dropping it.
  ASSERT_GE(Occurrences(before, "\"name\""), 2) << before;
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  EXPECT_EQ(conversion.Count("Table"), 1);
  // Unlike the route without the dynamic view, the number of page parts plays no role here: 90
  // rows and one heading.
  EXPECT_EQ(conversion.Count("TR"), 91) << "Word's rows, the heading row once";
  EXPECT_EQ(Occurrences(conversion.Tree(), "\"name\""), 1);
}

TEST(DynamicWalk, NestsACellsSubListInItsParentItemsBody) {
  ReworkedConversion conversion;
  DocxBuilder builder;
  builder.RawBlock(TableXml({{ListXml(0, "item") + ListXml(1, "sub item") + ListXml(0, "next item")}}));
  builder.Paragraph("after");
  ASSERT_TRUE(conversion.Convert(builder.Bytes(), true));
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  // The line after the parent item's body is indented one level deeper and is an L, so the
  // sub-list became its kid.
  EXPECT_THAT(conversion.Tree(), HasSubstr("LBody \"item\"\n              L\n")) << conversion.Tree();
}

}  // namespace
