// Word's page background as a dynamic-view property of each section.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework_steps/document_background.h"
#include "module/tagging/rework_steps/gradient_style_name.h"
#include "platform/pdf/doc_dynamic_view_private.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/pdf_obj.h"
#include "tests/module/rework_links/links_fixture.h"

namespace {

using namespace rework_test;

// Word packs a colour with red in the lowest byte: 64 + 256 * 128 + 65536 * 255 unpacks to red 64,
// green 128 and blue 255, and a bare 255 is pure red.
TEST(DocumentBackground, WritesWordColoursAsCssAndNamesGradients) {
  EXPECT_EQ(vlmx::CssRgbOfWordColor(64 + 256 * 128 + 65536 * 255), "rgb(64, 128, 255)");
  EXPECT_EQ(vlmx::CssRgbOfWordColor(255), "rgb(255, 0, 0)");
  EXPECT_EQ(vlmx::GradientStyleName(1), "horizontal");
  EXPECT_EQ(vlmx::GradientStyleName(7), "from-center");
  EXPECT_EQ(vlmx::GradientStyleName(-2), "mixed");
  EXPECT_EQ(vlmx::GradientStyleName(0), "");
  EXPECT_EQ(vlmx::GradientStyleName(-1), "");
}

class SectionBackground : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    UseDynamicView();
    view = vlmx::CallHost(pdf::DocDynamicViewPrivate::DocumentDynamicView, pdfDocument);
    // The code under test finds the dynamic view through the request's engineOutput, so the
    // handle's value is stored there as a pointer; BackgroundOf reads the same view back.
    conversion.engineOutput = reinterpret_cast<void*>(view.Value());
  }

  /// The section's "background-color" text (the store answers texts as names); empty when it
  /// has none.
  std::string BackgroundOf(pdf::Element section) const {
    const pdf::ViewStyle style = vlmx::CallHost(pdf::FTDocCreationPrivate::ElementStyle, view, section);
    const pdf::Object value =
        vlmx::CallHost(pdf::FTDocCreationPrivate::StyleProperty, style, vlmx::MakeAtom("background-color"));
    // A property that was never written comes back as a Null object, which must be caught before
    // it is read as a name.
    if (vlmx::CallHost(pdf::PdfObj::Type, value) == pdf::ObjectType::Null) return "";
    return vlmx::AtomText(vlmx::CallHost(pdf::PdfObj::NameAtom, value));
  }

  // The host hands the new element back through the pointer argument. Each call makes a separate
  // section, so no style is carried over from an earlier check.
  pdf::Element NewSection() {
    pdf::Element section;
    vlmx::CallHost(pdf::FTDocCreationPrivate::CreateElement, pdfDocument, &section, vlmx::MakeAtom("Sect"),
                   1);
    return section;
  }

  pdf::DynamicView view;
};

// The second section has to get the colour as well, so the write may not stop after the first one.
// In the builder's hex text red comes first: 40, 80 and FF are 64, 128 and 255.
TEST_F(SectionBackground, GivesEverySectionTheDocumentsColour) {
  Open(DocxBuilder().PageBackground("4080FF").Paragraph("text"));
  const pdf::Element first = NewSection();
  const pdf::Element second = NewSection();
  vlmx::WriteDocumentBackground(*context, first, com::Dispatch(document.Object()));
  vlmx::WriteDocumentBackground(*context, second, com::Dispatch(document.Object()));
  EXPECT_EQ(BackgroundOf(first), "rgb(64, 128, 255)");
  EXPECT_EQ(BackgroundOf(second), "rgb(64, 128, 255)");
}

// A white page is treated like a page without a background, so neither leaves a property on the
// section.
TEST_F(SectionBackground, WritesNothingForAWhitePageOrNone) {
  for (const char* color : {"FFFFFF", ""}) {
    DocxBuilder builder;
    // The empty entry skips the call altogether, which builds a document with no background at all
    // rather than one with an empty colour.
    if (*color != '\0') builder.PageBackground(color);
    Open(builder.Paragraph("text"));
    const pdf::Element section = NewSection();
    vlmx::WriteDocumentBackground(*context, section, com::Dispatch(document.Object()));
    EXPECT_EQ(BackgroundOf(section), "") << color;
  }
}

}  // namespace
