// The dynamic view through the tables: the document's handle, creation-time elements with their
// empty styles, property writes and note references.
#include <gtest/gtest.h>

#include <string>

#include "platform/pdf/doc_dynamic_view_private.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/host_error.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/dynamic/style_store.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "table_calls.h"

namespace {

using namespace pdf;

// Exercises the styles that belong to structure elements. A fixture creates a document and takes
// its view handle; the tests make elements, ask the view for an element's style, write properties
// and query texts into it, and read them back. Finishing the view turns the style properties into
// attribute objects on the elements, and after that the style handles are no longer valid. Two
// tests also look behind the tables into the style store, because they check note references
// there.
class DynamicViewTest : public ::testing::Test {
 protected:
  // Runs even when an ASSERT ends a test early, and also closes the second documents that a test
  // made.
  void TearDown() override { standins::pdflib::CloseAllDocuments(); }

  // Returns an element that is not yet in any tree. Unlike one made with
  // StructWrite::CreateElement, it has a style from the start.
  Element CreationElement(const char* type) const {
    Element element;
    calls_.Call(FTDocCreationPrivate::CreateElement, document_, &element, calls_.AtomOf(type), 1);
    return element;
  }

  // Must stay the first member: the initialisers of document_ and view_ call through it, and
  // members are initialised in the order they are declared.
  pdflib_test::TableCalls calls_;
  Document document_ = calls_.Call(DocModel::Create);
  DynamicView view_ = calls_.Call(DocDynamicViewPrivate::DocumentDynamicView, document_);
};

TEST_F(DynamicViewTest, EachDocumentHasOneHandleThatDiesWithIt) {
  EXPECT_NE(view_, DynamicView());
  EXPECT_EQ(calls_.Call(DocDynamicViewPrivate::DocumentDynamicView, document_), view_);
  const Document other = calls_.Call(DocModel::Create);
  EXPECT_NE(calls_.Call(DocDynamicViewPrivate::DocumentDynamicView, other), view_);
  // With its document closed, the other handle must raise and not yield an old view. No exception
  // frame is pushed here, so the error arrives as a HostError.
  calls_.Call(DocModel::Close, other);
  EXPECT_THROW(calls_.Call(DocDynamicViewPrivate::DocumentDynamicView, other), HostError);
}

TEST_F(DynamicViewTest, ACreationTimeElementStartsWithAnEmptyStyleThatWritesNothing) {
  const Element made = CreationElement("P");
  // The counterpart: an ordinary element, for which the style lookup gives the null style instead
  // of raising.
  Element plain;
  calls_.Call(StructWrite::CreateElement, document_, &plain, calls_.AtomOf("P"), 0);
  const ViewStyle style = calls_.Call(FTDocCreationPrivate::ElementStyle, view_, made);
  ASSERT_NE(style, ViewStyle());
  EXPECT_EQ(calls_.Call(FTDocCreationPrivate::ElementStyle, view_, plain), ViewStyle());
  // An unset property reads as the null object and an unset query as a null pointer, so a caller
  // must test for null before using the text.
  EXPECT_EQ(calls_.Call(FTDocCreationPrivate::StyleProperty, style, calls_.AtomOf("font-size")), Object());
  EXPECT_EQ(calls_.Call(FTDocCreationPrivate::StyleQueryText, style, kQueryFontSize), nullptr);
  calls_.Call(FTDocCreationPrivate::FinishDynamicView, view_);
  // The finish skips an empty style: the element gets no attribute object at all, not an empty
  // one.
  EXPECT_EQ(calls_.Call(StructRead::AttributeObjectCount, made), 0);
}

TEST_F(DynamicViewTest, ALaterWriteOfAPropertyOrQueryReplacesTheEarlierOne) {
  const Element element = CreationElement("P");
  const ViewStyle style = calls_.Call(FTDocCreationPrivate::ElementStyle, view_, element);
  const Atom size = calls_.AtomOf("font-size");
  calls_.Call(FTDocCreationPrivate::SetStyleText, style, size, "large");
  // Written under the same atom as "large", so the length replaces a value of another kind. The
  // real number read below shows that no trace of the text is left.
  calls_.Call(FTDocCreationPrivate::SetStyleLength, style, size, 14.5f, kStylePoints);
  calls_.Call(FTDocCreationPrivate::SetStyleQueryText, style, kQueryFontWeight, "400");
  calls_.Call(FTDocCreationPrivate::SetStyleQueryText, style, kQueryFontWeight, "700");
  EXPECT_STREQ(calls_.Call(FTDocCreationPrivate::StyleQueryText, style, kQueryFontWeight), "700");
  const Object value = calls_.Call(FTDocCreationPrivate::StyleProperty, style, size);
  EXPECT_FLOAT_EQ(calls_.Call(PdfObj::RealValue, value), 14.5f);
  // Attribute objects come into being at the finish, so this has to precede the read of attribute
  // object 0.
  calls_.Call(FTDocCreationPrivate::FinishDynamicView, view_);
  const Object attributes = calls_.Call(StructRead::AttributeObjectAt, element, 0);
  int32_t length = 0;
  char* text =
      calls_.Call(PdfObj::StringBytes, calls_.Call(PdfObj::DictGetByKey, attributes, "font-size"), &length);
  // Before the finish the property reads as the number 14.5; in the attribute object it is a
  // string with its unit. The string is built from the returned length, and the buffer is the
  // caller's to free through PendSupport.
  EXPECT_EQ(std::string(text, static_cast<size_t>(length)), "14.5pt");
  calls_.Call(PendSupport::Free, static_cast<void*>(text));
}

TEST_F(DynamicViewTest, NoteReferencesAreKeptByElementAndAWrongKindRaises) {
  const Element link = CreationElement("Link");
  calls_.Call(FTDocCreationPrivate::RegisterNoteReference, view_, link, 3, 1);
  // The same element again: the pair {4, 2} takes the place of {3, 1}, so the store still holds
  // one entry.
  calls_.Call(FTDocCreationPrivate::RegisterNoteReference, view_, link, 4, 2);
  // The last argument, 3, is refused, and the refused call must leave the stored {4, 2} as it was.
  EXPECT_THROW(calls_.Call(FTDocCreationPrivate::RegisterNoteReference, view_, link, 5, 3), HostError);
  const auto& document = standins::pdflib::FromDocument(document_);
  const auto& notes = standins::pdflib::StyleStore::Of(document).NoteReferences();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes.begin()->second, (standins::pdflib::NoteReference{4, 2}));
}

}  // namespace

namespace {

TEST_F(DynamicViewTest, TheFinishWritesEqualStylesOnceAndLetsTheStylesGo) {
  const Element first = CreationElement("P");
  const Element second = CreationElement("P");
  const Atom align = calls_.AtomOf("text-align");
  for (const Element element : {first, second}) {
    const ViewStyle style = calls_.Call(FTDocCreationPrivate::ElementStyle, view_, element);
    calls_.Call(FTDocCreationPrivate::SetStyleText, style, align, "left");
    calls_.Call(FTDocCreationPrivate::SetStyleQueryText, style, kQueryFontWeight, "700");
  }
  // Kept across the finish to show below that the old handle is refused.
  const ViewStyle written = calls_.Call(FTDocCreationPrivate::ElementStyle, view_, first);
  calls_.Call(FTDocCreationPrivate::RegisterNoteReference, view_, first, 1, 1);
  calls_.Call(FTDocCreationPrivate::FinishDocument, document_, 0);
  calls_.Call(FTDocCreationPrivate::FinishDynamicView, view_);

  ASSERT_EQ(calls_.Call(StructRead::AttributeObjectCount, first), 1);
  ASSERT_EQ(calls_.Call(StructRead::AttributeObjectCount, second), 1);
  const Object attributes = calls_.Call(StructRead::AttributeObjectAt, first, 0);
  // Equal handles mean one shared object: both paragraphs point to the same attributes, so a
  // change made through one would show on the other.
  EXPECT_EQ(calls_.Call(StructRead::AttributeObjectAt, second, 0), attributes);
  const Object value = calls_.Call(PdfObj::DictGetByKey, attributes, "text-align");
  int32_t length = 0;
  char* text = calls_.Call(PdfObj::StringBytes, value, &length);
  EXPECT_EQ(std::string(text, static_cast<size_t>(length)), "left");
  calls_.Call(PendSupport::Free, static_cast<void*>(text));

  // The style went with the finish, so its old handle raises, while asking the view for the
  // element's style gives null without an error.
  EXPECT_THROW(calls_.Call(FTDocCreationPrivate::StyleQueryText, written, kQueryFontWeight), HostError);
  EXPECT_EQ(calls_.Call(FTDocCreationPrivate::ElementStyle, view_, first), ViewStyle());
  const auto& document = standins::pdflib::FromDocument(document_);
  // The finish clears the styles but not the note references, which stay in the store.
  EXPECT_EQ(standins::pdflib::StyleStore::Of(document).NoteReferences().size(), 1u);

  // The view can still be used after a finish: a new element gets a working style, and its handle
  // differs from the old one, so a kept handle cannot reach the new style by mistake.
  const Element later = CreationElement("Document");
  const ViewStyle fresh = calls_.Call(FTDocCreationPrivate::ElementStyle, view_, later);
  EXPECT_NE(fresh, written);
  calls_.Call(FTDocCreationPrivate::SetStyleQueryText, fresh, kQueryFontWeight, "400");
  EXPECT_STREQ(calls_.Call(FTDocCreationPrivate::StyleQueryText, fresh, kQueryFontWeight), "400");
}

}  // namespace

namespace {

TEST_F(DynamicViewTest, AQueryAnswerStaysReadableWhileManyOtherStylesAreWritten) {
  const ViewStyle style = calls_.Call(FTDocCreationPrivate::ElementStyle, view_, CreationElement("P"));
  calls_.Call(FTDocCreationPrivate::SetStyleQueryText, style, kQueryFontSize, "11");
  // This pointer is held, not copied, while the loop makes 2000 more styles with texts of their
  // own. Storage that moved its strings as it grew would leave it dangling.
  const char* answer = calls_.Call(FTDocCreationPrivate::StyleQueryText, style, kQueryFontSize);
  for (int32_t size = 0; size < 2000; ++size) {
    const ViewStyle other = calls_.Call(FTDocCreationPrivate::NewStyle, view_);
    calls_.Call(FTDocCreationPrivate::SetStyleQueryText, other, kQueryFontSize, std::to_string(size).c_str());
  }
  EXPECT_STREQ(answer, "11");
  // A copy takes the values but shares nothing afterwards: writing "12" to it leaves the "11" of
  // its source.
  const ViewStyle copy = calls_.Call(FTDocCreationPrivate::CopyStyle, style);
  calls_.Call(FTDocCreationPrivate::SetStyleQueryText, copy, kQueryFontSize, "12");
  EXPECT_STREQ(calls_.Call(FTDocCreationPrivate::StyleQueryText, style, kQueryFontSize), "11");
  EXPECT_STREQ(calls_.Call(FTDocCreationPrivate::StyleQueryText, copy, kQueryFontSize), "12");
}

}  // namespace
