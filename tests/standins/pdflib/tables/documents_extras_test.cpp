// Dynamic-view styles, Info entries mirrored into XMP, and pages inserted from another document.
#include <gtest/gtest.h>

#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_metadata.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "platform/win/text.h"
#include "standins/pdflib/documents/document_registry.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "table_calls.h"

namespace {

using namespace pdf;

class DocumentExtrasTest : public ::testing::Test {
 protected:
  void TearDown() override { standins::pdflib::CloseAllDocuments(); }

  Element NewElement(const char* type) const {
    Element element;
    calls_.Call(StructWrite::CreateElement, document_, &element, calls_.AtomOf(type), 0);
    return element;
  }
  HostText Text(const char16_t* text) const { return calls_.Call(BaseExtra::NewTextFrom, text, kTextUtf16); }
  std::string Utf8(HostText text) const { return win::Utf16ToUtf8(calls_.Call(BaseExtra::WideChars, text)); }

  pdflib_test::TableCalls calls_;
  Document document_ = calls_.Call(DocModel::Create);
};

TEST_F(DocumentExtrasTest, EqualStylesAreWrittenAsOneSharedCssAttributeObject) {
  const DynamicView view = standins::pdflib::DynamicViewOf(standins::pdflib::FromDocument(document_));
  const ViewStyle body = calls_.Call(FTDocCreationPrivate::NewStyle, view);
  calls_.Call(FTDocCreationPrivate::SetStyleLength, body, calls_.AtomOf("font-size"), 12.0f, kStylePoints);
  calls_.Call(FTDocCreationPrivate::SetStyleText, body, calls_.AtomOf("font-weight"), "bold");
  const ViewStyle same = calls_.Call(FTDocCreationPrivate::CopyStyle, body);
  const ViewStyle other = calls_.Call(FTDocCreationPrivate::CopyStyle, body);
  calls_.Call(FTDocCreationPrivate::SetStyleLength, other, calls_.AtomOf("font-size"), 9.0f, kStylePoints);
  const Element first = NewElement("P");
  const Element second = NewElement("P");
  const Element third = NewElement("P");
  calls_.Call(FTDocCreationPrivate::AttachStyle, view, body, first);
  calls_.Call(FTDocCreationPrivate::AttachStyle, view, same, second);
  calls_.Call(FTDocCreationPrivate::AttachStyle, view, other, third);
  EXPECT_EQ(calls_.Call(FTDocCreationPrivate::ElementStyle, view, second), same);
  calls_.Call(FTDocCreationPrivate::FinishDocument, document_, 1);

  const Object a = calls_.Call(StructRead::AttributeObjectAt, first, 0);
  EXPECT_EQ(calls_.Call(StructRead::AttributeObjectAt, second, 0), a);
  EXPECT_NE(calls_.Call(StructRead::AttributeObjectAt, third, 0), a);
  EXPECT_STREQ(calls_.Call(CoreHFT::AtomText, calls_.Call(StructRead::AttributeOwner, a)), "CSS-3.00");
  int32_t length = 0;
  char* size = calls_.Call(PdfObj::StringBytes, calls_.Call(PdfObj::DictGetByKey, a, "font-size"), &length);
  EXPECT_STREQ(size, "12pt");
  calls_.Call(PendSupport::Free, static_cast<void*>(size));
  calls_.Call(FTDocCreationPrivate::FinishDocument, document_, 1);
  EXPECT_EQ(calls_.Call(StructRead::AttributeObjectCount, first), 1) << "a second finish replaces, not adds";
}

TEST_F(DocumentExtrasTest, InfoEntriesAreMirroredIntoTheXmpPacket) {
  calls_.Call(DocModel::SetInfoEntry, document_, Text(u"Title"), Text(u"Résumé <draft>"));
  calls_.Call(DocModel::SetInfoEntry, document_, Text(u"Author"), Text(u"Ann"));
  calls_.Call(DocModel::SetInfoEntry, document_, Text(u"Title"), Text(u"Résumé"));
  const std::string packet = Utf8(calls_.Call(DocMetadata::XmpPacket, document_));
  EXPECT_NE(packet.find("<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Résumé</rdf:li>"),
            std::string::npos)
      << packet;
  EXPECT_EQ(packet.find("draft"), std::string::npos) << "the earlier title is replaced";
  EXPECT_NE(packet.find("<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li>"), std::string::npos) << packet;
}

TEST_F(DocumentExtrasTest, InsertedPagesDragNoOtherPageAlong) {
  const Document source = calls_.Call(DocModel::Create);
  const FixedRect letter{0, 792 * kFixedOne, 612 * kFixedOne, 0};
  Page pages[3];
  for (Page& page : pages) page = calls_.Call(DocModel::NewPage, source, kAfterLast, &letter);
  // A link on the second page that leads to the third.
  const Annotation link =
      calls_.Call(DocModel::CreateAnnotation, pages[1], kAfterLast, calls_.AtomOf("Link"), &letter);
  const Destination third = calls_.Call(DocModel::NewViewDestination, source, pages[2], calls_.AtomOf("Fit"),
                                        &letter, DocModel::kKeepZoom, 0);
  calls_.Call(DocModel::SetAnnotationAction, link,
              calls_.Call(DocModel::NewGoToAction, source, third, source));

  calls_.Call(DocModel::InsertPages, document_, kAfterLast, source, 1, 1, 0);
  ASSERT_EQ(calls_.Call(DocModel::PageCount, document_), 1);
  const Page copy = calls_.Call(DocModel::AcquirePage, document_, 0);
  ASSERT_EQ(calls_.Call(DocModel::AnnotationCount, copy), 1);
  const Annotation copied = calls_.Call(DocModel::AnnotationAt, copy, 0);
  int32_t target = 7;
  calls_.Call(DocModel::DestinationTarget,
              calls_.Call(DocModel::ActionDestination, calls_.Call(DocModel::AnnotationAction, copied)),
              &target, nullptr, nullptr, nullptr);
  EXPECT_EQ(target, -1) << "the third page did not come along";
}

}  // namespace
