// A fill's theme colour comes from w:themeFill with its own tint and shade; w:themeColor names
// the pattern's colour, not the fill's.
#include <gtest/gtest.h>

#include "standins/document/model/paragraph.h"
#include "test_support.h"

namespace standins::document {
namespace {

using build::DocxBuilder;
using testing::Open;

Shading ShadingOf(const std::string& shd) {
  const auto document =
      Open(DocxBuilder().RawBlock("<w:p><w:pPr>" + shd + "</w:pPr><w:r><w:t>Filled</w:t></w:r></w:p>"));
  const HeapOptional<Shading>& shading = document->Main().ParagraphAt(0)->properties.shading;
  return shading ? *shading : Shading{};
}

TEST(Shading, TheFillTakesItsThemeWithItsTintAndShade) {
  const Shading tinted = ShadingOf(
      "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"D9E2F3\" w:themeFill=\"accent5\" "
      "w:themeFillTint=\"33\"/>");
  ASSERT_TRUE(tinted.fill.theme);
  EXPECT_EQ(tinted.fill.theme->name, "accent5");
  EXPECT_EQ(tinted.fill.theme->tint, 0x33);
  EXPECT_FALSE(tinted.fill.theme->shade);
  EXPECT_EQ(tinted.fill.rgb, 0xD9E2F3u);

  const Shading shaded =
      ShadingOf("<w:shd w:val=\"clear\" w:fill=\"2F5496\" w:themeFill=\"accent1\" w:themeFillShade=\"BF\"/>");
  ASSERT_TRUE(shaded.fill.theme);
  EXPECT_EQ(shaded.fill.theme->shade, 0xBF);

  const Shading patternOnly =
      ShadingOf("<w:shd w:val=\"pct20\" w:color=\"000000\" w:themeColor=\"text1\" w:fill=\"FFFFFF\"/>");
  EXPECT_FALSE(patternOnly.fill.theme);
  EXPECT_EQ(patternOnly.fill.rgb, 0xFFFFFFu);
}

}  // namespace
}  // namespace standins::document
