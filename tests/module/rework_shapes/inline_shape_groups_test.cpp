// Inline shapes in the rework: on the dynamic view one that shows more than pictures is grouped
// into an element of its own, which is filed in its place.
#include <gtest/gtest.h>

#include <string>

#include "module/tagging/tagging_context.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/rework_shapes/scanned_conversion.h"

namespace {

using namespace standins::document::build;
using namespace shapes_test;

/// A filled rectangle standing inline in its paragraph: drawn as paths, not as a picture.
Fragment InlineRectangle(const std::string& description) {
  return RawInline(
      "<w:r><w:drawing><wp:inline><wp:extent cx=\"914400\" cy=\"457200\"/><wp:docPr id=\"61\" "
      "name=\"Rectangle 61\" descr=\"" +
      description +
      "\"/><a:graphic><a:graphicData "
      "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:spPr>"
      "<a:xfrm><a:ext cx=\"914400\" cy=\"457200\"/></a:xfrm><a:prstGeom prst=\"rect\"/><a:solidFill>"
      "<a:srgbClr val=\"4472C4\"/></a:solidFill></wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData>"
      "</a:graphic></wp:inline></w:drawing></w:r>");
}

/// The tree after the structure pass, and the kids of each element filed under a shape key.
struct Reworked {
  std::string tree;
  std::string filed;
};

Reworked Rework(const DocxBuilder& builder, ConversionOptions options) {
  ScannedConversion conversion;
  if (!conversion.Convert(builder.Bytes(), options)) return {};
  EXPECT_EQ(conversion.CreateStructure(), 0);
  Reworked result{conversion.Tree(), {}};
  for (const auto& [key, elements] : conversion.Context().m_textBoxMap)
    for (const pdf::Element element : elements)
      result.filed += std::string(key.begin(), key.end()) + " [" + conversion.KidKinds(element) + "]";
  return result;
}

TEST(InlineShapeGroups, ADrawnShapeIsGroupedOnTheDynamicViewAndTheGroupIsFiled) {
  const Reworked reworked =
      Rework(DocxBuilder().Paragraph("text ", InlineRectangle("Kasten"), " more"), {.dynamicView = true});
  EXPECT_EQ(reworked.tree,
            "Sect\n"
            "  P \"text  more\"\n"
            "    InlineShape [alt: Kasten]\n"
            "      InlineShape\n");
  EXPECT_EQ(reworked.filed, "P1 [InlineShape]");
}

TEST(InlineShapeGroups, PicturesAndTheStandardViewKeepTheShapeAsItIs) {
  struct Case {
    const char* what;
    Fragment shape;
    bool dynamicView;
    const char* alt;
  };
  const Case cases[] = {
      {"a drawn shape without the dynamic view", InlineRectangle("Kasten"), false, "Kasten"},
      {"a picture on the dynamic view", Picture("Bild"), true, "Bild"},
  };
  for (const Case& c : cases) {
    const Reworked reworked =
        Rework(DocxBuilder().Paragraph("text ", c.shape, " more"), {.dynamicView = c.dynamicView});
    EXPECT_EQ(reworked.tree, "Sect\n  P \"text  more\"\n    InlineShape [alt: " + std::string(c.alt) + "]\n")
        << c.what;
    EXPECT_EQ(reworked.filed, "P1 [MC]") << c.what;
  }
}

}  // namespace
