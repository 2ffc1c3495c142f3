// A paragraph's link rectangles becoming link annotations with their actions and references.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/paragraph_link_actions.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/print_tree/print_tree_fixture.h"
#include "tests/module/print_tree/tree_dump.h"

namespace print_tree_test {
namespace {

using vlmx::CallHost;

// Checks how target text is escaped for a URI and how the links recorded in a paragraph become
// annotations on a printed page. The fixture tags one page and owns one paragraph; Link() records
// a link with a rectangle, CreateLinkAnnotations turns the recorded rectangles into annotations,
// and the tests read these back as dumped dictionary text and as kid counts of the link elements.
// The request's settings affect page range, appearance and PDF/A handling, so each test sets them
// before that call.
TEST(EncodeUriTarget, EscapesEachSideOfTheFragment) {
  const struct {
    std::u16string target;
    bool fragment;
    std::string uri;
  } cases[] = {
      {u"news:a b#c", false, "news:a%20b%23c"},
      {u"news:a b#c d", true, "news:a%20b#c%20d"},
      {u"news:x%41%zz", false, "news:x%41%25zz"},
      {u"http://h/\u00e9#\u00fc", true, "http://h/%C3%A9#%C3%BC"},
  };
  // Without the fragment flag a # is escaped as %23; with it the # stays and each side is escaped
  // by itself. A valid escape such as %41 is kept, while the % of %zz becomes %25. Other letters
  // are escaped as UTF-8 bytes, so U+00E9 gives %C3%A9.
  for (const auto& c : cases) EXPECT_EQ(vlmx::EncodeUriTarget(c.target, c.fragment), c.uri);
}

class LinkAnnotationsTest : public PrintTreeTest {
 protected:
  void SetUp() override {
    PrintTreeTest::SetUp();
    TagPageWithText("BT /F1 12 Tf 72 700 Td (Hello) Tj ET\n");
    // With one page in the document, a link to page index 2 leads past its end.
    request->docPrep->pageCount = 1;
    // A paragraph makes its structure element on construction, so it must come after the base
    // setup and be destroyed before the base teardown.
    paragraph = std::make_unique<vlmx::CParagraph>();
  }
  void TearDown() override {
    paragraph.reset();
    PrintTreeTest::TearDown();
  }

  vlmx::CHyperlink* Link(int32_t kind, int32_t page, std::u16string target = u"") {
    vlmx::CHyperlink record(false);
    record.m_destinationPage = page;
    record.m_targetText = std::move(target);
    vlmx::CHyperlink* link = paragraph->AddHyperlinkCopy(record);
    // The kind is set on the stored link and not on the record, because AddHyperlinkCopy gives its
    // copy the plain hyperlink kind whatever the record says.
    link->m_linkKind = kind;
    // Every link gets this same rectangle, which the test of equal rectangles relies on.
    link->m_rects.push_back({72, 712, 120, 700});
    return link;
  }
  int32_t Annotations() { return CallHost(pdf::DocModel::AnnotationCount, pageRecord.m_page); }
  /// The dictionary of the page's annotation at an index, as the dump writes it.
  std::string Annotation(int32_t index) {
    const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationAt, pageRecord.m_page, index);
    return DumpValue(CallHost(pdf::DocModel::AnnotationDictionary, annotation));
  }
  // An annotation that is kept is referenced from the link's element, so the kid count tells how
  // many references were made.
  int32_t ReferencesOf(const vlmx::CHyperlink& link) {
    return CallHost(pdf::StructRead::KidCount, link.m_element);
  }

  std::unique_ptr<vlmx::CParagraph> paragraph;
};

TEST_F(LinkAnnotationsTest, TocEntriesGetGoToAnnotationsPlainParagraphsNone) {
  const vlmx::CHyperlink* link = Link(vlmx::link_kind::Hyperlink, 0);
  paragraph->CreateLinkAnnotations(pageRecord.m_page);
  EXPECT_EQ(Annotations(), 0);
  paragraph->SetTypeName(u"TOCI");
  // This second link brings the rectangle for the one annotation expected below; the first link
  // adds none of its own.
  Link(vlmx::link_kind::Hyperlink, 0);
  paragraph->CreateLinkAnnotations(pageRecord.m_page);
  ASSERT_EQ(Annotations(), 1);
  EXPECT_NE(Annotation(0).find("S=/GoTo"), std::string::npos) << Annotation(0);
  // Rectangles are used up, so calling again for the same paragraph does not annotate the same
  // place twice.
  EXPECT_TRUE(link->m_rects.empty());
}

TEST_F(LinkAnnotationsTest, EqualRectanglesOfNoteLinksGiveOneAnnotation) {
  // Both links cover the same place on the page. The first gets the annotation and its reference,
  // the second gets neither.
  const vlmx::CHyperlink* first = Link(vlmx::link_kind::FootnoteReference, 0);
  const vlmx::CHyperlink* second = Link(vlmx::link_kind::FootnoteReference, 0);
  paragraph->CreateLinkAnnotations(pageRecord.m_page);
  EXPECT_EQ(Annotations(), 1);
  EXPECT_EQ(ReferencesOf(*first), 1);
  EXPECT_EQ(ReferencesOf(*second), 0);
}

TEST_F(LinkAnnotationsTest, TargetsOutsideThePagesLoseTheirAction) {
  request->settings.firstPage = 1;
  request->settings.lastPage = 3;
  // Page 4 lies outside the printed range of 1 to 3, so the whole annotation goes, not just its
  // action.
  const vlmx::CHyperlink* outsideRange = Link(vlmx::link_kind::CrossReference, 4);
  paragraph->CreateLinkAnnotations(pageRecord.m_page);
  EXPECT_EQ(Annotations(), 0);  // removed again, and not referenced from the tree
  EXPECT_EQ(ReferencesOf(*outsideRange), 0);

  // With the end of the range at -1 the annotation is no longer removed. A target past the last
  // page then costs it only its action.
  request->settings.lastPage = -1;
  Link(vlmx::link_kind::CrossReference, 2);  // beyond the document's one page
  paragraph->CreateLinkAnnotations(pageRecord.m_page);
  ASSERT_EQ(Annotations(), 1);
  EXPECT_EQ(Annotation(0).find(" A="), std::string::npos) << Annotation(0);

  const pdf::Annotation annotation = CallHost(pdf::DocModel::AnnotationAt, pageRecord.m_page, 0);
  // A page of -1 is no destination: the annotation is reported as kept and still has no action.
  EXPECT_EQ(vlmx::SetGoToDestination(pageRecord.m_page, annotation, -1, *outsideRange),
            vlmx::AnnotationFate::Kept);
  EXPECT_EQ(Annotation(0).find(" A="), std::string::npos) << Annotation(0);
}

TEST_F(LinkAnnotationsTest, WebLinksGetAUriAndTheirElementUnderTheParagraph) {
  request->settings.linkColor = 9;
  request->settings.linkHighlight = 7;
  vlmx::CHyperlink* link = Link(vlmx::link_kind::Hyperlink, -1, u"https://example.com/a b");
  link->m_isExternal = 1;
  paragraph->CreateLinkAnnotations(pageRecord.m_page);
  ASSERT_EQ(Annotations(), 1);
  const std::string annotation = Annotation(0);
  EXPECT_NE(annotation.find("URI=(https://example.com/a%20b)"), std::string::npos) << annotation;
  // In an annotation dictionary, H=/N means no highlight when clicked, C=[0 0 0] is black, and F=4
  // is the flag that lets the annotation print.
  EXPECT_NE(annotation.find("H=/N"), std::string::npos) << annotation;
  EXPECT_NE(annotation.find("C=[0 0 0]"), std::string::npos) << annotation;
  EXPECT_NE(annotation.find("F=4"), std::string::npos) << annotation;
  EXPECT_EQ(link->m_attached, 1);
  EXPECT_EQ(ReferencesOf(*link), 1);
}

TEST_F(LinkAnnotationsTest, PdfAFileLinksAreTakenOffThePage) {
  request->settings.pdfAConformance = 1;
  // The target is a file path and not a web address. Under PDF/A the annotation is removed, and
  // the link's element must not be left with a reference to it.
  vlmx::CHyperlink* link = Link(vlmx::link_kind::Hyperlink, -1, u"C:\\docs\\a.pdf");
  link->m_isExternal = 1;
  paragraph->CreateLinkAnnotations(pageRecord.m_page);
  EXPECT_EQ(Annotations(), 0);
  EXPECT_EQ(ReferencesOf(*link), 0);
}

}  // namespace
}  // namespace print_tree_test
