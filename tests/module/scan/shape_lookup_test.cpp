// LookupShape: the shape's own texts back onto its structure element, in the real PDF library.
#include <gtest/gtest.h>

#include "module/capture/shape_registry.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/scan/scan_fixture.h"

namespace scan_test {
namespace {

// Gives each test its own tagging context and a new PDF document with one Figure element.
// LookupShape is called on them directly, so the Word document that is opened needs no shape of
// its own.
class ShapeLookupTest : public ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    Open(DocxBuilder().Paragraph("no shapes"));
    context = NewContext();
    pdfDocument = vlmx::CallHost(pdf::DocModel::Create);
    vlmx::CallHost(pdf::StructWrite::CreateElement, pdfDocument, &element, vlmx::MakeAtom("Figure"), 0);
  }
  void TearDown() override {
    vlmx::CallHost(pdf::DocModel::Close, pdfDocument);
    context.reset();
    ScanTest::TearDown();
  }

  // The caller picks the getter, so one helper reads both the title and the alternative text. The
  // characters are copied into `value` before the text object that holds them is destroyed, and a
  // null pointer reads as an empty string.
  std::u16string Read(pdf::Operation<void(pdf::Element, pdf::HostText)> into) const {
    const pdf::HostText text = vlmx::CallHost(pdf::BaseExtra::NewText);
    vlmx::CallHost(into, element, text);
    const char16_t* chars = vlmx::CallHost(pdf::BaseExtra::WideChars, text);
    std::u16string value = chars == nullptr ? u"" : chars;
    vlmx::CallHost(pdf::BaseExtra::Destroy, text);
    return value;
  }
  void SetAlt(std::u16string_view alt) const {
    // A string_view need not end in a null character, so the copy supplies the terminator that
    // c_str() promises.
    const std::u16string copy(alt);
    const pdf::HostText text = vlmx::CallHost(pdf::BaseExtra::NewTextFrom, copy.c_str(), pdf::kTextUtf16);
    vlmx::CallHost(pdf::StructWrite::SetAltDescription, element, text);
    vlmx::CallHost(pdf::BaseExtra::Destroy, text);
  }

  // Members are built before SetUp and destroyed after TearDown, so the tables and the frame exist
  // around each CallHost of the fixture. They are built in the order declared, tables first.
  const HostTables host;
  const vlmx::HostFrame frame;
  std::unique_ptr<vlmx::TaggingContext> context;
  pdf::Document pdfDocument;
  pdf::Element element;
};

TEST_F(ShapeLookupTest, WritesTheRecordedTextsInUnicodeWithoutTheMediaKey) {
  vlmx::RegisterShapeId(*context, u"P3#y1", {.shapeIndex = 1});
  vlmx::RecordShapeDescription(*context, u"P3#y1", {u"Täfelchen", u"{5}:Ölbild ☃"});
  context->LookupShape(element, u"P3#y1");
  EXPECT_EQ(Read(pdf::StructRead::TitleInto), u"Täfelchen");
  EXPECT_EQ(Read(pdf::StructRead::AltTextInto), u"Ölbild ☃");
  // The key "{5}:" is dropped on the way to the element; the map still holds the text as it was
  // recorded.
  EXPECT_EQ(context->m_shapeMap.at("P3#y1").alternativeText, u"{5}:Ölbild ☃");
}

TEST_F(ShapeLookupTest, BlanksAnIdentifierWithoutDescriptionButLeavesForeignTexts) {
  vlmx::RegisterShapeId(*context, u"P3#y2", {.shapeIndex = 2});
  // The element starts with the bare identifier as its alternative text. The shape is registered
  // but has no recorded description, so the lookup replaces the identifier with an empty text.
  SetAlt(u"P3#y2");
  context->LookupShape(element, u"P3#y2");
  EXPECT_EQ(Read(pdf::StructRead::AltTextInto), u"");

  // This text is no registered identifier, so the lookup must leave it as it stands.
  SetAlt(u"A chart of the results");
  context->LookupShape(element, u"A chart of the results");
  EXPECT_EQ(Read(pdf::StructRead::AltTextInto), u"A chart of the results");
}

}  // namespace
}  // namespace scan_test
