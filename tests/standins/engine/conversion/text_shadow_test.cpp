// A character shadow is a grey copy of the glyphs a little below and to the right of them, drawn
// as outlines: the page's text and its tags stay those of the run alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Across the middle of the capitals of the first line of 40-point text.
constexpr int kCapitalsMiddle = 92;
/// At 40 points the shadow lies 2 points low: the row below the stems' ends is all shadow there.
constexpr int kBelowStems = 1;
/// Fewer grey pixels than this in that row are no shadow, only the edges of the stems.
constexpr int kShadowPixels = 8;

constexpr char kShadowStyle[] =
    "<w:style w:type=\"character\" w:styleId=\"Shadowed\"><w:name w:val=\"Shadowed\"/>"
    "<w:rPr><w:shadow/></w:rPr></w:style>";

/// "HH" at 40 points with `runProperties`.
std::string Capitals(const std::string& runProperties) {
  return "<w:p><w:r><w:rPr>" + runProperties + "<w:sz w:val=\"80\"/></w:rPr><w:t>HH</w:t></w:r></w:p>";
}

/// The first row below the foot of the first capital's stem, in points from the page's top.
int BelowFirstStem(const std::string& path) {
  for (const ColourSpan& stem : ColourSpansAcross(path, kCapitalsMiddle)) {
    if (stem.colour != 'k') continue;
    for (const ColourSpan& down : ColourSpansDown(path, stem.start + stem.length / 2)) {
      if (down.colour == 'k') return down.start + down.length;
    }
  }
  return -1;
}

TEST(EngineTextShadow, AShadowIsAGreyCopyBelowAndRightOfTheText) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* name;
    std::string run;
    bool shadow;
  } cases[] = {
      {"the run's own shadow", "<w:shadow/>", true},
      {"a shadow from the run's style", "<w:rStyle w:val=\"Shadowed\"/>", true},
      {"a run that turns its style's shadow off", "<w:rStyle w:val=\"Shadowed\"/><w:shadow w:val=\"0\"/>",
       false},
      {"no shadow", "", false},
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text.name);
    const std::string docx = build::DocxBuilder().Style(kShadowStyle).RawBlock(Capitals(text.run)).Bytes();
    const Conversion conversion = Convert(docx, TaggedOptions());
    ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
    EXPECT_EQ(TagTree(conversion.document), "Sect\n  P \"HH\"\n");
    const std::string path = SaveAndClose(conversion.document, "text-shadow.pdf");
    EXPECT_EQ(engine_test::Run("pdftotext -f 1 -l 1 '" + path + "' -").output, "HH\n\n\f");
    // The black capitals themselves are as without a shadow.
    EXPECT_EQ(ColoursAcross(path, kCapitalsMiddle), "wkwkwkwkw");
    const int below = BelowFirstStem(path);
    ASSERT_GT(below, kCapitalsMiddle);
    const int grey = GreyPixelsAcross(path, below + kBelowStems);
    if (text.shadow) {
      EXPECT_GE(grey, kShadowPixels);
    } else {
      EXPECT_EQ(grey, 0);
    }
  }
}

}  // namespace
}  // namespace engine_test
