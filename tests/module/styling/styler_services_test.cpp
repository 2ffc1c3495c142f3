// The styler's services for the tagging and its run collectors, on converted documents: text
// columns, the Word table cursor, contents merged, tabs and line breaks as spans, run styles.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/styling/dynamic_view_styler.h"
#include "module/styling/nested_list_layout.h"
#include "module/styling/section_columns.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_write.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/styling/style_dump.h"
#include "tests/module/styling/styled_conversion.h"

namespace {

namespace build = standins::document::build;
namespace flag = vlmx::TextStyleFlag;
using build::DocxBuilder;
using styling_test::StyledConversion;
using ::testing::HasSubstr;

// Returns the builder by value, so a test can chain its own content onto it.
DocxBuilder WithHeader() {
  DocxBuilder builder;
  builder.Header("Running head");
  return builder;
}

// The context must hold a styler, since the pointer is dereferenced without a check. The reference
// belongs to that conversion and must not be used after it.
vlmx::CDynamicViewStyler& StylerOf(StyledConversion& styled) {
  return *styled.Conversion().Context().m_styler;
}

// Both runs here have two tabs, so both get 2 x 12 = 24 points. The leading run pads the paragraph
// itself, while the later one needs a span of its own because the padding has to sit in the middle
// of the text.
TEST(StylerServices, TabsAndLineBreaksBecomeSpans) {
  StyledConversion styled(
      WithHeader()
          .Paragraph(build::Tab(), build::Tab(), "Text", build::Tab(), build::Tab(), "more")
          .Paragraph("one", build::LineBreak(), "two")
          .Bytes());
  const std::string tree = styled.Tree();
  // Leading tabs pad the paragraph, 12 points each; a later run of tabs is a span padded alike.
  EXPECT_THAT(tree,
              HasSubstr("  P \"  Textmore\" {size 11, weight normal} <text-align=left padding-left=24>\n"
                        "    Span \"  \" {} <padding-left=24>\n"));
  // The span of a line break starts with the text run that holds the character after it.
  EXPECT_THAT(tree, HasSubstr("  P \"one\" {size 11, weight normal} <text-align=left>\n"
                              "    Span \"two\" {} [vlmx-softEnter]\n"));
}

// The dump shows an element's own text without that of its spans, so the paragraph reads as
// Journal followed directly by today, with the span's text on the line below.
TEST(StylerServices, ALineBreakSpanTakesTheWholeRunInSmallCapitals) {
  // Small capitals print one run in two sizes, a text run per change of size; the span after a
  // line break still takes the whole run, and the run after it stays outside.
  StyledConversion styled(WithHeader()
                              .Paragraph("Journal", build::LineBreak(),
                                         build::Run("Science & Technology", "<w:smallCaps/>"),
                                         build::Bold(" today"))
                              .Bytes());
  EXPECT_THAT(styled.Tree(), HasSubstr("  P \"Journal today\" {size 11, weight normal} <text-align=left>\n"
                                       "    Span \"Science & Technology\" {} [vlmx-softEnter]\n"));
}

// A section break carries the settings of the section it ends, so the two columns belong to
// section 1 and the text after the break is in section 2 with one column. Sections count from 1,
// columns from 0.
TEST(StylerServices, ATwoColumnSectionHasTwoColumnRecords) {
  const std::string columns = "<w:cols w:num=\"2\" w:space=\"36\"/>";
  StyledConversion styled(
      WithHeader().Paragraph("First section").SectionBreak(columns).Paragraph("Second").Bytes());
  const vlmx::CDynamicViewStyler& styler = StylerOf(styled);
  ASSERT_EQ(styler.multiColumnSections.count(1), 1u) << "the section that the break ends has two columns";
  const std::vector<vlmx::ColumnRecord>& records = styler.multiColumnSections.at(1);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_GT(records[0].spaceAfter, 0);
  EXPECT_EQ(records[1].spaceAfter, 0) << "the last column has no space after it";
  EXPECT_EQ(styler.GetSectionColumnCount(1), 2);
  EXPECT_EQ(styler.GetSectionColumnCount(2), 1);
  const int32_t margin = styler.sectionPageSetup.at(1).leftMargin;
  // Positions are measured from the page edge, so the left margin is added first. Ten units into
  // the first column gives 0, one column width plus its gap further gives 1, and two such steps
  // lie past the last column and give -1.
  EXPECT_EQ(styler.ColumnIndexAt(margin + 10, 1), 0);
  EXPECT_EQ(styler.ColumnIndexAt(margin + records[0].width + records[0].spaceAfter + 10, 1), 1);
  EXPECT_EQ(styler.ColumnIndexAt(margin + 2 * (records[0].width + records[0].spaceAfter) + 10, 1), -1);
}

// Word stores these sizes in twentieths of a point: 11906 / 20 = 595.3 and 1418 / 20 = 70.9. Each
// value is cut to whole points before the subtraction, giving 455; subtracting first would give
// 453.5. The last section is Letter with one-inch margins: 612 - 144 = 468.
TEST(StylerServices, ASectionsTextWidthIsItsPageLessItsMarginsInWholePoints) {
  // A4 width (595.3 points) with margins of 70.9 points: 595 - (70 + 70).
  const std::string a4 =
      "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1418\" w:bottom=\"1440\" "
      "w:left=\"1418\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>";
  StyledConversion styled(WithHeader().Paragraph("A4").SectionBreak(a4).Paragraph("Letter").Bytes());
  const vlmx::CDynamicViewStyler& styler = StylerOf(styled);
  EXPECT_EQ(styler.sectionPageSetup.at(1).textWidth, 455);
  EXPECT_EQ(styler.sectionPageSetup.at(1).leftMargin, 70);
  EXPECT_EQ(styler.sectionPageSetup.at(2).textWidth, 468);
}

// All three calls return false, also the one that finds no table, so the return value does not
// tell whether a table was found. Running out shows only in the failure flag and reason of the
// global conversion context.
TEST(StylerServices, TheTableCursorHandsOutEachWordTableAndFailsPastTheLast) {
  StyledConversion styled(
      WithHeader().Table({{"a", "b"}}).Paragraph("between").Table({{"c", "d"}}).Paragraph("after").Bytes());
  vlmx::CDynamicViewStyler& styler = StylerOf(styled);
  // The structure pass has already run on this document, so the cursor is put back to its start
  // before the tables are counted from 1.
  styler.tableCursor = {};
  int32_t index = 0;
  EXPECT_FALSE(styler.NextWordTable(index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(styler.NextWordTable(index));
  EXPECT_EQ(index, 2);
  // Checked before the extra call, so the flag seen afterwards is known to come from that call and
  // not from the first two.
  EXPECT_FALSE(vlmx::g_pConversionContext->dynamicViewFailed);
  EXPECT_FALSE(styler.NextWordTable(index)) << "one table element more than Word has";
  EXPECT_TRUE(vlmx::g_pConversionContext->dynamicViewFailed);
  EXPECT_EQ(vlmx::g_pConversionContext->dynamicViewFailureReason,
            vlmx::dynamic_view_failure::TableCountDiffers);
}

// The first table has three rows, two of them marked as headings, and gives 2. The second has no
// marked rows and gives 0.
TEST(StylerServices, HeaderRowsAreCountedFromTheTablesHeadingCells) {
  StyledConversion styled(WithHeader()
                              .Table({{"h1", "h2"}, {"g1", "g2"}, {"d1", "d2"}}, 2)
                              .Table({{"a", "b"}, {"c", "d"}})
                              .Paragraph("after")
                              .Bytes());
  vlmx::CDynamicViewStyler& styler = StylerOf(styled);
  styler.tableCursor = {};
  int32_t index = 0;
  vlmx::HostFrame frame;
  // The cursor moves to a Word table before the rows of the matching table element are counted.
  // The two have to stay in step: first table with Find index 0, second with index 1.
  ASSERT_FALSE(styler.NextWordTable(index));
  EXPECT_EQ(styler.CountHeaderRows(styled.Conversion().Find("Table")), 2) << "the last row is never counted";
  ASSERT_FALSE(styler.NextWordTable(index));
  EXPECT_EQ(styler.CountHeaderRows(styled.Conversion().Find("Table", 1)), 0) << "no rows marked as headings";
}

/// New elements in a converted document, made as the dynamic view makes them.
class NewElements : public ::testing::Test {
 protected:
  // The conversion comes first because the section is looked up in its tree, and the host frame is
  // opened before that lookup and stays open for the whole test.
  void SetUp() override {
    styled_ = std::make_unique<StyledConversion>(WithHeader().Paragraph("Text").Bytes());
    frame_ = std::make_unique<vlmx::HostFrame>();
    section_ = styled_->Conversion().Find("Sect");
  }

  // Creates the element in the document and then inserts it under its parent. Returning the new
  // element lets calls be nested: Add("LBody", Add("LI", list)) makes the LI first and puts the
  // LBody inside it.
  pdf::Element Add(const char* type, pdf::Element parent) {
    pdf::Element element;
    vlmx::CallHost(pdf::FTDocCreationPrivate::CreateElement, styled_->Conversion().Pdf(), &element,
                   vlmx::MakeAtom(type), 1);
    vlmx::CallHost(pdf::StructWrite::InsertKid, parent, element, 0x7FFFFFFE);
    return element;
  }

  pdf::ViewStyle StyleOf(pdf::Element element) {
    return vlmx::CallHost(pdf::FTDocCreationPrivate::ElementStyle, styled_->View(), element);
  }

  // Declared before the frame: members are destroyed in reverse order, so the frame closes while
  // the conversion still exists.
  std::unique_ptr<StyledConversion> styled_;
  std::unique_ptr<vlmx::HostFrame> frame_;
  pdf::Element section_;
};

// The numbers beside the elements decide what is merged. 4 and 5 follow each other, so the second
// TOC's item moves to the first, which then has two kids, and the second TOC is gone. 7 leaves a
// gap after 5, so the third TOC keeps its single item, and two TOC elements remain.
TEST_F(NewElements, ConsecutiveContentsBecomeOneAndOthersStayApart) {
  vlmx::CDynamicViewStyler& styler = StylerOf(*styled_);
  const pdf::Element first = Add("TOC", section_), second = Add("TOC", section_),
                     third = Add("TOC", section_);
  for (const pdf::Element toc : {first, second, third}) Add("TOCI", toc);
  styler.continuedElements = {{first, 4}, {second, 5}, {third, 7}};
  styler.MergeContinuedElements();
  EXPECT_EQ(vlmx::KidCountOf(first), 2);
  EXPECT_EQ(vlmx::KidCountOf(third), 1);
  EXPECT_EQ(styled_->Conversion().Count("TOC"), 2);
}

// Builds three lists inside each other, L > LI > LBody > L > LI > LBody > L, with a paragraph
// beside the middle list. The dump indents two spaces per level, so the middle list is found at
// eight spaces and the innermost at fourteen.
TEST_F(NewElements, AListNestedInAStyledBodyBecomesAFullWidthInlineBlock) {
  const pdf::Element list = Add("L", section_);
  const pdf::Element body = Add("LBody", Add("LI", list));
  Add("P", body);
  const pdf::Element nested = Add("L", body);
  const pdf::Element inner = Add("L", Add("LBody", Add("LI", nested)));
  // Only the outer body is given a decoration answer, and that answer is what makes the list
  // directly inside it change. The inner body has none, so the innermost list stays plain.
  vlmx::CallHost(pdf::FTDocCreationPrivate::SetStyleQueryText, StyleOf(body), pdf::kQueryTextDecoration,
                 "underline");
  // The call starts at the outermost list and reaches the nested ones from there.
  vlmx::StyleNestedLists(styled_->View(), list);
  const std::string tree = styled_->Tree();
  EXPECT_THAT(tree, HasSubstr("        L {} <width=100 display=inline-block>\n")) << tree;
  EXPECT_THAT(tree, HasSubstr("  L {}\n")) << "the outer list is not changed";
  EXPECT_THAT(tree, HasSubstr("              L {}\n"))
      << "a body without the decoration answer changes nothing";
  (void)inner;
}

// One set of flags with the values they draw on: highlight becomes the highlight index of the
// style info, and tabs is the number of tabs in the run.
struct RunStyleCase {
  vlmx::TextStyleFlags flags;
  int32_t highlight;
  int32_t tabs;
  const char* expected;
};

TEST_F(NewElements, RunStylesWriteWhatTheirFlagsAskFor) {
  // Where two flags exclude each other, one wins: center over right, justify over left,
  // superscript over subscript. Underline and strikethrough are instead joined in one decoration.
  // A highlight flag with index 0 writes no colour, and three tabs give 3 x 12 = 36 points of
  // padding.
  const RunStyleCase cases[] = {
      {flag::kUnderline | flag::kStrikethrough, 0, 0, "Span {underline line-through}"},
      {flag::kCenter | flag::kRight, 0, 0, "Span {} <text-align=center>"},
      {flag::kJustify | flag::kLeft, 0, 0, "Span {} <text-align=justify>"},
      {flag::kSubscript | flag::kSuperscript, 0, 0, "Span {} <vertical-align=super>"},
      {flag::kHighlight, 0, 0, "Span {}"},
      {flag::kHighlight, 20, 0, "Span {} <background-color=rgb(255, 255, 50)>"},
      {flag::kTabRun, 0, 3, "Span {} <padding-left=36>"},
      {flag::kLineBreak, 0, 0, "Span {} [vlmx-softEnter]"},
  };
  vlmx::CDynamicViewStyler& styler = StylerOf(*styled_);
  for (const RunStyleCase& c : cases) {
    // Each case gets a new span, so no property written for an earlier case can show up in a later
    // one.
    const pdf::Element span = Add("Span", section_);
    vlmx::TextStyleInfo info;
    info.highlightIndex = c.highlight;
    styler.ApplyTextStyles(span, StyleOf(span), c.flags, &info, c.tabs);
    // The newlines and the two-space indent pin the match to a whole line directly below the
    // section, so an additional class or property at its end fails the case.
    EXPECT_THAT(styled_->Tree(), HasSubstr(std::string("\n  ") + c.expected + "\n")) << c.flags;
    // Taken out again so that the next case cannot match the line of this span.
    vlmx::CallHost(pdf::StructWrite::RemoveKid, section_, span);
  }
}

// A negative indent of -5 is written as it is, while the left margin, left at its default, does
// not appear. Only the top side has border info, so only that side gets a style and a colour.
TEST_F(NewElements, IndentsAreWrittenInPercentUnlessZeroAndBordersAsSolid) {
  vlmx::CDynamicViewStyler& styler = StylerOf(*styled_);
  const pdf::Element paragraph = Add("P", section_);
  vlmx::TextStyleInfo info;
  info.textIndent = -5.0;
  info.rightMargin = 2.5;
  info.topBorder = std::make_shared<vlmx::BorderSideInfo>(vlmx::BorderSideInfo{6, "rgb(1, 2, 3)"});
  styler.ApplyTextStyles(paragraph, StyleOf(paragraph), flag::kIndentation | flag::kBorders, &info, 0);
  // A null info with flags that need one must add nothing and leave the properties of the first
  // call in place; the expected line therefore shows only what that call wrote.
  styler.ApplyTextStyles(paragraph, StyleOf(paragraph), flag::kBorders | flag::kShading, nullptr, 0);
  EXPECT_THAT(styled_->Tree(), HasSubstr("  P {} <text-indent=-5 margin-right=2.5 border-top-style=solid "
                                         "border-top-color=rgb(1, 2, 3)>\n"));
}

}  // namespace

namespace {

// Paragraphs refer to the style by its id, TOC1, while toc 1 is Word's built-in name for the first
// level of a table of contents. The document has to define the style before StyledParagraph can
// use it.
std::string ContentsStyle() {
  return "<w:style w:type=\"paragraph\" w:styleId=\"TOC1\"><w:name w:val=\"toc 1\"/>"
         "<w:basedOn w:val=\"Normal\"/></w:style>";
}

/// The annotations of the first page and whether each has a rectangle and quad points.
std::string LinkAnnotations(pdf::Document document) {
  vlmx::HostFrame frame;
  // The page is acquired once for the whole loop and released after it, when its annotations are
  // no longer needed.
  const pdf::Page page = vlmx::CallHost(pdf::DocModel::AcquirePage, document, 0);
  std::string text;
  for (int32_t i = 0; i < vlmx::CallHost(pdf::DocModel::AnnotationCount, page); ++i) {
    const pdf::Object dictionary = vlmx::CallHost(pdf::DocModel::AnnotationDictionary,
                                                  vlmx::CallHost(pdf::DocModel::AnnotationAt, page, i));
    // Each annotation adds one word in page order, such as Rect+Quads for one with both entries or
    // a dash for one with neither, so the result also shows how many annotations there are.
    text +=
        std::string(vlmx::CallHost(pdf::PdfObj::DictHas, dictionary, vlmx::MakeAtom("Rect")) ? "Rect" : "-") +
        (vlmx::CallHost(pdf::PdfObj::DictHas, dictionary, vlmx::MakeAtom("QuadPoints")) ? "+Quads" : "") +
        " ";
  }
  vlmx::CallHost(pdf::DocModel::ReleasePage, page);
  return text;
}

// The contents item holds two links to the same bookmark, one on the title and one on the page
// number, with a tab between them. Both annotations stay on the page, which is why two words are
// expected, but only the first still has an area.
TEST(StylerServices, TheLinksOfOneContentsItemBecomeOneAnnotation) {
  DocxBuilder builder = WithHeader();
  // The last paragraph carries the intro bookmark, so both links have a target within the
  // document.
  builder.Style(ContentsStyle())
      .StyledParagraph("TOC1", {build::LinkToBookmark("intro", "Introduction"), build::Tab(),
                                build::LinkToBookmark("intro", "1")})
      .Paragraph(build::Bookmarked("intro", "Introduction"));
  StyledConversion styled(builder.Bytes());
  EXPECT_THAT(styled.Tree(), HasSubstr("TOCI"));
  EXPECT_EQ(LinkAnnotations(styled.Conversion().Pdf()), "Rect+Quads - ")
      << "the first takes the box and quads of both; the second loses its rectangle";
}

}  // namespace
