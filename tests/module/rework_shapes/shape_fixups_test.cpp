// The shape fix-ups after the structure pass: shape elements move to (or beside) the element of
// the paragraph they are anchored to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "module/tagging/rework_steps/shape_fixups.h"
#include "module/tagging/tagging_context.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using namespace standins::document::build;
using namespace shapes_test;

std::string FixedTree(const DocxBuilder& builder, ConversionOptions options = {}) {
  ScannedConversion conversion;
  if (!conversion.Convert(builder.Bytes(), options)) return {};
  EXPECT_EQ(conversion.CreateStructure(), 0);
  vlmx::FixHeaderFooterElements(conversion.Context());
  return conversion.Tree();
}

TEST(ShapeFixups, APictureWithTextAfterItStaysInItsParagraph) {
  EXPECT_EQ(FixedTree(DocxBuilder().Paragraph("text ", Picture("Bild"), " more").Paragraph("next")),
            "Sect\n"
            "  P \"text  more\"\n"
            "    InlineShape [alt: Bild]\n"
            "  P \"next\"\n");
}

TEST(ShapeFixups, APictureThatEndsItsParagraphStandsAfterIt) {
  EXPECT_EQ(FixedTree(DocxBuilder().Paragraph("text ", Picture("Bild")).Paragraph("next")),
            "Sect\n"
            "  P \"text \"\n"
            "  InlineShape [alt: Bild]\n"
            "  P \"next\"\n");
}

TEST(ShapeFixups, FloatingPicturesKeepTheirOrderAfterTheirAnchor) {
  EXPECT_EQ(FixedTree(DocxBuilder()
                          .Paragraph("anchor", FloatingPicture("eins"), FloatingPicture("zwei"))
                          .Paragraph("next")),
            "Sect\n"
            "  P \"anchor\"\n"
            "  Figure [alt: eins]\n"
            "  Figure [alt: zwei]\n"
            "  P \"next\"\n");
}

// On the dynamic view the paragraph's text is cut at the picture's marker and the picture goes
// into the span made there, so that it keeps its place between the two texts.
TEST(ShapeFixups, APictureInsideItsTextIsTaggedAtItsMarker) {
  ScannedConversion conversion;
  ASSERT_TRUE(
      conversion.Convert(DocxBuilder().Paragraph("text ", Picture("Bild"), " more").Paragraph("next").Bytes(),
                         {.dynamicView = true}));
  ASSERT_EQ(conversion.CreateStructure(), 0);
  vlmx::FixHeaderFooterElements(conversion.Context());
  EXPECT_EQ(conversion.Tree(),
            "Sect\n"
            "  P \"text  more\"\n"
            "    Span\n"
            "      InlineShape [alt: Bild]\n"
            "  P \"next\"\n");
  EXPECT_EQ(conversion.KidKinds(conversion.Find("P")), "MC Span MC");
}

}  // namespace
