// The colour and paragraph-structure pass: every paragraph's element and colour id, as Word's
// font colours and the element tables show them.
#include "module/capture/paragraph_structure.h"
#include "module/include/last_error.h"

#include "module/marking/color_ids.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/outline_span.h"
#include "module/structmodel/paragraph.h"
#include "platform/com/bstr.h"
#include "platform/com/call_hook.h"
#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

using standins::document::build::Commented;
using standins::document::build::Footnote;
using standins::document::build::TextBox;

// These tests run the pass that gives each paragraph its own font colour in Word and files a
// matching CParagraph in an element table. Table 0 holds the main text, 1 the text boxes, 2 the
// footnotes and 3 the endnotes. The colour is the tie between the two sides, so the tests read it
// from Word's fonts and compare it with m_colorId. Elements count from zero but colour indexes
// from one, so element i of the main text has ColorFromIndex(i + 1) until the range runs out.
vlmx::CParagraph* ElementAt(const vlmx::DocPrepContext& prep, size_t table, int32_t number) {
  // The null start matters: if GetElement finds nothing to write, the cast passes the null on, and
  // it also gives null for an element that is not a paragraph.
  vlmx::CStructElem* element = nullptr;
  prep.elementTables[table]->GetElement(number, &element);
  return dynamic_cast<vlmx::CParagraph*>(element);
}

/// The colour of a range's text, the paragraph mark that ends it left out.
int32_t TextColour(const word::Range& text) {
  // Word gives an undefined colour for a range of mixed colours, so a paragraph mark coloured
  // differently from the text would hide the text's colour.
  text.MoveEnd(word::WdUnits::Character, -1);
  return text.Font().Color();
}

// The paragraph number counts from one, as Word's collections do, while ElementAt counts from
// zero.
int32_t ParagraphColour(const word::Document& document, int32_t paragraph) {
  return TextColour(document.Paragraphs().Item(paragraph).Range());
}

class ParagraphStructureTest : public PrintColourTest {};

TEST_F(ParagraphStructureTest, EveryStoryGetsItsTableAndEachParagraphItsColourId) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder()
                                        .Paragraph("First", Footnote("The note"))
                                        .Paragraph("Second", TextBox("Boxed"))
                                        .SectionBreak()
                                        .Paragraph("Third"));
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));

  const int32_t n = document.Paragraphs().Count();
  for (int32_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    // A paragraph that is only its mark has no text left once TextColour drops the mark, so its
    // font colour is not compared. Its element must exist all the same.
    if (document.Paragraphs().Item(i + 1).Range().Text().size() > 1) {
      EXPECT_EQ(ParagraphColour(document, i + 1), vlmx::ColorFromIndex(i + 1));
    }
    const vlmx::CParagraph* element = ElementAt(prep, 0, i);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->m_paragraphIndex, i);
    EXPECT_EQ(element->m_colorId.GetPacked(), vlmx::ColorFromIndex(i + 1));
    EXPECT_EQ(element->m_colorPass, 0);
  }
  // Sections count from zero, so the text after the one section break lies in section 1.
  EXPECT_EQ(ElementAt(prep, 0, 0)->m_sectionIndex, 0);
  EXPECT_EQ(ElementAt(prep, 0, n - 1)->m_sectionIndex, 1);
  EXPECT_EQ(prep.elementTables[0]->GetCount(), n);

  const word::Range note = document.Footnotes().Item(1).Range();
  // Each story has its own start in the colour indexes: the main text begins at 1, the text boxes
  // at 2501 and the footnotes at 3001. A change to one start must keep the ranges apart, or two
  // stories would share colours.
  EXPECT_EQ(note.Font().Color(), vlmx::ColorFromIndex(3001));
  EXPECT_EQ(prep.elementTables[2]->GetCount(), 1);
  EXPECT_EQ(TextColour(document.Shapes().Item(1).TextFrame().TextRange()), vlmx::ColorFromIndex(2501));
  EXPECT_EQ(prep.elementTables[1]->GetCount(), 1);
  EXPECT_EQ(prep.elementTables[3]->GetCount(), 0) << "no endnotes";
  EXPECT_EQ(prep.elementTables[3]->PageChunkCount(), 0);
  EXPECT_EQ(prep.elementTables[0]->PageChunkCount(), 1) << "one entry per printed page";
}

TEST_F(ParagraphStructureTest, ColourIdsStartAgainInANewChunkAfterTheTablesRange) {
  DocxBuilder builder;
  // The main text has 2500 colour indexes, so 2600 paragraphs run 100 past the end.
  for (int i = 0; i < 2600; ++i) builder.Paragraph("p" + std::to_string(i));
  // So many paragraphs fill many pages, so the PDF gets as many pages as Word lays out instead of
  // the default of one.
  vlmx::DocPrepContext& prep = Open(builder, kLaidOut);
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));

  EXPECT_EQ(ElementAt(prep, 0, 2499)->m_colorId.GetPacked(), vlmx::ColorFromIndex(2500));
  // Element 2500 is the 2501st paragraph, and index 2501 already belongs to the first text box.
  // The colours start again at PackColor(3, 0, 0) and m_colorPass goes up to 1, so from here on a
  // colour names a paragraph only together with its pass.
  const vlmx::CParagraph* wrapped = ElementAt(prep, 0, 2500);
  ASSERT_NE(wrapped, nullptr);
  EXPECT_EQ(wrapped->m_colorId.GetPacked(), vlmx::PackColor(3, 0, 0));
  EXPECT_EQ(wrapped->m_colorPass, 1);
  EXPECT_EQ(ParagraphColour(document, 2501), vlmx::PackColor(3, 0, 0));
  EXPECT_EQ(prep.elementTables[0]->GetCount(), 2600);
  EXPECT_EQ(prep.elementTables[0]->PageChunkCount(), prep.pageCount);
}

TEST_F(ParagraphStructureTest, AKeptPatchedCopyIsColouredInstead) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("One").Paragraph("Two"));
  // With a copy path set, the open document keeps its colours, yet the elements get the same
  // colour ids as they would without it.
  request->settings.tempCopyPath = com::Bstr(u"C:\\Temp\\PndCopy.doc");
  const int32_t before = ParagraphColour(document, 1);
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));
  EXPECT_EQ(ParagraphColour(document, 1), before);
  EXPECT_EQ(ElementAt(prep, 0, 1)->m_colorId.GetPacked(), vlmx::ColorFromIndex(2));
}

TEST_F(ParagraphStructureTest, ACancelStopsAfterTheCurrentParagraph) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("One", Footnote("Note")).Paragraph("Two"));
  // The cancel is set before the pass begins, and still one paragraph is filed, so the pass looks
  // at it only after finishing a paragraph. The footnote table stays empty.
  status->SetCancelled(true);
  EXPECT_FALSE(vlmx::ColorAndPopulateParagraphStructure(prep));
  EXPECT_EQ(vlmx::g_nLastError, vlmx::last_error::Cancelled);
  EXPECT_EQ(prep.elementTables[0]->GetCount(), 1);
  EXPECT_EQ(prep.elementTables[2]->GetCount(), 0);
}

TEST_F(ParagraphStructureTest, AColourWordRefusesLeavesTheElementAllTheSame) {
  vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("One").Paragraph("Two"));
  const int32_t before = ParagraphColour(document, 1);
  // The member's id is looked up before the hook is in place and compared on each call. The flag
  // test limits the refusal to setting the colour, so the reads further down still work while the
  // hook is active.
  const com::DISPID color = document.Paragraphs().Item(1).Range().Font().IdOf(u"Color");
  com::ScopedInvokeHook refuse([&](const com::InvokeCall& call) {
    return call.member == color && (call.flags & com::DISPATCH_PROPERTYPUT) != 0 ? com::E_FAIL : com::S_OK;
  });
  // A refused colour does not fail the pass: it returns true and files both elements.
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));
  EXPECT_EQ(ParagraphColour(document, 1), before);
  EXPECT_EQ(prep.elementTables[0]->GetCount(), 2);
}

TEST_F(ParagraphStructureTest, OutlineRunsAndCommentsBecomeChildrenOfTheirParagraph) {
  vlmx::DocPrepContext& prep =
      Open(DocxBuilder()
               .Paragraph("Plain")
               .Paragraph("A ", standins::document::build::Run("hollow", "<w:outline/>"), " word")
               .Paragraph("See ", Commented("Check this", "here")));
  ASSERT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));

  const vlmx::CParagraph* outlined = ElementAt(prep, 0, 1);
  ASSERT_EQ(outlined->OutlineRefs().size(), 1u);
  // The child holds only the outlined run, not the whole paragraph "A hollow word".
  EXPECT_EQ(outlined->OutlineRefs()[0]->m_outlineText, u"hollow");
  EXPECT_TRUE(ElementAt(prep, 0, 0)->OutlineRefs().empty());
  const vlmx::CParagraph* commented = ElementAt(prep, 0, 2);
  ASSERT_EQ(commented->Comments().size(), 1u);
  EXPECT_EQ(prep.comments.size(), 1u);
  // The comment is reachable both from prep.comments and from its paragraph, and m_parent must
  // lead back to that same paragraph.
  EXPECT_EQ(commented->Comments()[0]->m_parent, commented);
}

}  // namespace
}  // namespace print_colour_test
