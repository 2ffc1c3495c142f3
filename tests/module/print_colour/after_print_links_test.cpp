// The after-print acquisition steps: the marking's link records under the paragraph elements.
#include "module/capture/after_print_links.h"

#include "module/capture/paragraph_structure.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "tests/module/print_colour/print_colour_fixture.h"

namespace print_colour_test {
namespace {

// Opens a document of three paragraphs, builds its paragraph elements and then runs the attaching
// steps over link records made by hand. Structured has to come first in a test, because the steps
// look up elements in the tables it fills. The records are put into the preparation context's
// lists, and Paragraph reads back what arrived under an element. Switches in the request's
// settings decide whether a kind of link is attached, so a test sets them before it calls the
// step.
class AfterPrintLinksTest : public PrintColourTest {
 protected:
  vlmx::DocPrepContext& Structured() {
    vlmx::DocPrepContext& prep = Open(DocxBuilder().Paragraph("Zero").Paragraph("One").Paragraph("Two"));
    // EXPECT is used because an ASSERT needs a function that returns nothing, and this one returns
    // the context.
    EXPECT_TRUE(vlmx::ColorAndPopulateParagraphStructure(prep));
    return prep;
  }
  // Looks in table 0, which holds the main text, and counts paragraphs from zero. The number must
  // name an existing paragraph, here 0 to 2, since the result is returned as a reference.
  const vlmx::CParagraph& Paragraph(int32_t number) {
    vlmx::CStructElem* element = nullptr;
    Prep().elementTables[0]->GetElement(number, &element);
    return *dynamic_cast<vlmx::CParagraph*>(element);
  }
};

// Story and paragraph together form the address of the link. The same paragraph number in another
// story means another element.
std::unique_ptr<vlmx::CHyperlink> TypedLink(int32_t story, int32_t paragraph, std::u16string target) {
  auto link = std::make_unique<vlmx::CHyperlink>(false);
  link->m_storyType = story;
  link->m_paragraphIndex = paragraph;
  link->m_targetText = std::move(target);
  return link;
}

TEST_F(AfterPrintLinksTest, TypedLinksGoToTheElementOfTheirStoryAndParagraph) {
  vlmx::DocPrepContext& prep = Structured();
  // This switch turns on the attaching of typed links; the next test leaves it alone and expects
  // nothing to be attached.
  request->settings.bookmarkOptionB = 1;
  prep.typedLinks.push_back(TypedLink(1, 2, u"https://example.com"));
  prep.typedLinks.push_back(TypedLink(7, 0, u"header link"));
  prep.typedLinks.push_back(TypedLink(12, 0, u"no such story"));
  // Paragraph 9 does not exist among the three, so this record and the one for story 12 have to be
  // passed over without an error.
  prep.typedLinks.push_back(TypedLink(1, 9, u"no such paragraph"));
  vlmx::AttachHyperlinksToElements(prep);
  ASSERT_EQ(Paragraph(2).Links().size(), 1u);
  EXPECT_EQ(Paragraph(2).Links()[0]->m_targetText, u"https://example.com");
  // The link of story 7 has paragraph number 0. If the story were ignored, that link would land
  // here in the main text.
  EXPECT_TRUE(Paragraph(0).Links().empty());
}

TEST_F(AfterPrintLinksTest, WithTheHyperlinkOptionOffNoTypedLinkIsAttached) {
  vlmx::DocPrepContext& prep = Structured();
  prep.typedLinks.push_back(TypedLink(1, 1, u"https://example.com"));
  vlmx::AttachHyperlinksToElements(prep);
  EXPECT_TRUE(Paragraph(1).Links().empty());
}

TEST_F(AfterPrintLinksTest, NoteAndCrossReferenceRecordsGoUnderTheirParagraphs) {
  vlmx::DocPrepContext& prep = Structured();
  request->settings.footnoteLinks = 1;
  request->settings.bookmarkOptionA = 1;
  auto note = std::make_unique<vlmx::CFootnoteEndnoteLink>(false);
  note->m_linkKind = vlmx::link_kind::FootnoteReference;
  note->m_paragraphNumber = 1;
  prep.noteLinks.push_back(std::move(note));
  // A record without a paragraph keeps the number -1 and must be skipped, not used as an index.
  prep.noteLinks.push_back(std::make_unique<vlmx::CFootnoteEndnoteLink>(false));  // no paragraph: -1
  auto xref = std::make_unique<vlmx::CXRefLink>(false);
  xref->m_linkKind = vlmx::link_kind::CrossReference;
  xref->m_destinationPage = 0;
  xref->m_paragraphNumber = 2;
  prep.xrefLinks.push_back(std::move(xref));
  // The list may hold empty entries, so the step has to test a pointer before it reads the record.
  prep.xrefLinks.push_back(nullptr);
  vlmx::AcquireFootnotesAndEndnotes(prep);
  vlmx::AcquireXRefLinks(prep);
  ASSERT_EQ(Paragraph(1).Links().size(), 1u);
  EXPECT_EQ(Paragraph(1).Links()[0]->m_linkKind, vlmx::link_kind::FootnoteReference);
  ASSERT_EQ(Paragraph(2).Links().size(), 1u);
  EXPECT_EQ(Paragraph(2).Links()[0]->m_linkKind, vlmx::link_kind::CrossReference);
  EXPECT_TRUE(Paragraph(0).Links().empty());
}

TEST_F(AfterPrintLinksTest, ATableOfContentsEntryLinksOnlyAParagraphWithoutALink) {
  vlmx::DocPrepContext& prep = Structured();
  request->settings.bookmarkOptionA = 1;
  // Both paragraphs get an entry, but paragraph 1 also gets a cross-reference below. Paragraph 0
  // shows the normal case and paragraph 1 the one where the entry has to give way.
  for (int32_t paragraph : {0, 1}) {
    auto entry = std::make_unique<vlmx::CXRefLink>(false);
    entry->m_paragraphNumber = paragraph;
    entry->m_destinationPage = 3;
    prep.tocLinks.push_back(std::move(entry));
  }
  auto xref = std::make_unique<vlmx::CXRefLink>(false);
  xref->m_paragraphNumber = 1;
  prep.xrefLinks.push_back(std::move(xref));
  // The order matters: the cross-reference must already be attached when the fields are read,
  // because an entry is added only where no link is found.
  vlmx::AcquireXRefLinks(prep);
  vlmx::AcquireFieldsInfo(prep, document);
  ASSERT_EQ(Paragraph(0).Links().size(), 1u);
  // The entry was made without setting a kind, and it has to arrive as a field link with its page
  // 3 unchanged.
  EXPECT_EQ(Paragraph(0).Links()[0]->m_linkKind, vlmx::link_kind::FieldLink);
  EXPECT_EQ(Paragraph(0).Links()[0]->m_destinationPage, 3);
  EXPECT_EQ(Paragraph(1).Links().size(), 1u) << "the cross-reference came first";
}

TEST_F(AfterPrintLinksTest, FoundParagraphsAreFlaggedAndPageVectorsReserved) {
  vlmx::DocPrepContext& prep = Structured();
  // Hit 2 is a real paragraph and is flagged; 7 lies beyond the last one and has to be ignored.
  prep.findHits = {2, 7};
  vlmx::FlagFoundParagraphElements(prep);
  EXPECT_EQ(Paragraph(2).m_suspectFlag, 1);
  EXPECT_EQ(Paragraph(1).m_suspectFlag, 0);
  vlmx::SizeElementPageVectors(prep);
  EXPECT_EQ(prep.elementTables[0]->PageChunkCount(), 1) << "reserving records nothing";
}

}  // namespace
}  // namespace print_colour_test
