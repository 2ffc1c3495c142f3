// The paragraph object: its element, renaming under the PDF/A name limit, and what it owns.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/drop_cap.h"
#include "module/structmodel/hyperlink.h"
#include "module/structmodel/outline_span.h"
#include "module/structmodel/paragraph.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"
#include "tests/module/print_tree/print_tree_fixture.h"

namespace print_tree_test {
namespace {

using vlmx::CallHost;

// Checks what a CParagraph sets up when it is made, how its element is renamed, and which of its
// links, outlines, comments and drop caps it keeps or shares. The tests build paragraphs on the
// request that the fixture prepares and read the element back from the PDF structure tree. The
// request's conformance settings are consulted while a paragraph is constructed or renamed, so a
// test sets them first.
std::string TypeOf(pdf::Element element) { return vlmx::AtomText(CallHost(pdf::StructRead::Type, element)); }

// Looks at the element as a dictionary and asks only whether its Type entry is a name; which name
// it is goes unchecked.
bool HasStructElemType(pdf::Element element) {
  const pdf::Object type = CallHost(pdf::PdfObj::DictGet, element, vlmx::MakeAtom("Type"));
  return CallHost(pdf::PdfObj::Type, type) == pdf::ObjectType::Name;
}

TEST_F(PrintTreeTest, NewParagraphIsAnEmptyP) {
  // Set before the paragraph exists, because the constructor already creates the element whose
  // Type entry is checked below.
  request->settings.pdfAConformance = 1;
  const vlmx::CParagraph paragraph;
  EXPECT_EQ(TypeOf(paragraph.m_element), "P");
  EXPECT_TRUE(HasStructElemType(paragraph.m_element));
  EXPECT_EQ(paragraph.m_containerFlag, 1);
  EXPECT_EQ(paragraph.ListItem().listType, 1);
  EXPECT_TRUE(paragraph.Links().empty());
}

TEST_F(PrintTreeTest, RenamingCutsLongNamesOnlyForPdfA1aAndA2a) {
  const std::u16string ascii100(100, u'x');
  // 45 two-byte letters and one more: byte 91 falls inside the 46th letter.
  const std::u16string accented = std::u16string(46, u'\u00e9');
  struct Case {
    std::u16string name;
    int32_t conformance;
    size_t expectedBytes;
  } cases[] = {
      {ascii100, 1, 91},
      {ascii100, 3, 91},
      {ascii100, 2, 100},
      {ascii100, 0, 100},
      {std::u16string(91, u'y'), 1, 91},
      {accented, 1, 90},
      {accented, 0, 92},
  };
  // The limit is 91 bytes of UTF-8 and applies to conformance values 1 and 3. A name of exactly 91
  // bytes stays whole. The 46 accented letters take 92 bytes, and since a cut at 91 would split
  // the last letter, it is dropped entirely, leaving 90.
  for (const Case& c : cases) {
    request->settings.conformance = c.conformance;
    vlmx::CParagraph paragraph;
    paragraph.SetTypeName(c.name);
    const std::string type = TypeOf(paragraph.m_element);
    EXPECT_EQ(type.size(), c.expectedBytes) << c.conformance;
    // Only the name written to the element is cut; the paragraph keeps the full one.
    EXPECT_EQ(paragraph.m_typeName, c.name);
  }
}

TEST_F(PrintTreeTest, LinkCopiesAndHandOversKeepOwnership) {
  vlmx::CParagraph item;
  // The record is a cross-reference link, so the two ways of adding it can be told apart: the
  // hyperlink copy turns into a plain hyperlink, while AddXRefLinkRecord keeps the kind.
  vlmx::CXRefLink record(false);
  record.m_linkKind = vlmx::link_kind::CrossReference;
  record.m_destinationPage = 3;
  record.m_targetText = u"_Ref1";
  const vlmx::CHyperlink* copy = item.AddHyperlinkCopy(record);
  EXPECT_EQ(copy->m_linkKind, vlmx::link_kind::Hyperlink);
  EXPECT_EQ(copy->m_targetText, u"_Ref1");
  EXPECT_EQ(copy->m_destinationPage, 3);
  EXPECT_EQ(item.AddXRefLinkRecord(record)->m_linkKind, vlmx::link_kind::CrossReference);
  item.AddOutline(u"shadow");
  item.AddComment();

  auto label = std::make_unique<vlmx::CParagraph>();
  item.AppendContentsTo(*label);
  // Handing over twice appends twice, without looking for duplicates. Two links, one outline and
  // one comment become four, two and two in the label, and the item keeps its own two links.
  item.AppendContentsTo(*label);
  EXPECT_EQ(label->LinkRefs().size(), 4u);
  EXPECT_EQ(label->OutlineRefs().size(), 2u);
  EXPECT_EQ(label->Comments().size(), 2u);
  EXPECT_EQ(item.LinkRefs().size(), 2u);
  label.reset();  // the label owns nothing it was handed
  // The item's link must still be readable here, which fails if the label deletes what it was
  // handed.
  EXPECT_EQ(item.LinkRefs().front()->m_targetText, u"_Ref1");
}

TEST_F(PrintTreeTest, CommentsOutliveTheirParagraph) {
  auto paragraph = std::make_unique<vlmx::CParagraph>();
  vlmx::CComment* comment = paragraph->AddComment();
  comment->m_author = u"A";
  // The comment stays in the request's docPrep list after its paragraph is gone, with the author
  // that was set through the returned pointer.
  paragraph.reset();
  ASSERT_EQ(request->docPrep->comments.size(), 1u);
  EXPECT_EQ(request->docPrep->comments.front()->m_author, u"A");
}

TEST_F(PrintTreeTest, DropCapIsFoundOnlyByItsId) {
  vlmx::CParagraph paragraph;
  // Starts as a non-null pointer that is never followed, so the null below proves that the lookup
  // itself clears the result when it finds nothing.
  vlmx::CDropCap* found = reinterpret_cast<vlmx::CDropCap*>(&paragraph);
  paragraph.GetDropCapById(&found, 7);
  EXPECT_EQ(found, nullptr);
  paragraph.SetDropCap(7, 3, 2);
  // A drop cap exists now, but a different id must still give null and not the one that is there.
  paragraph.GetDropCapById(&found, 8);
  EXPECT_EQ(found, nullptr);
  paragraph.GetDropCapById(&found, 7);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->m_parent, &paragraph);
}

}  // namespace
}  // namespace print_tree_test
