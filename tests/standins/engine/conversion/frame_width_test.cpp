// A text frame without a width of its own is as wide as the longest line of all its paragraphs,
// not each paragraph as wide as its own text. The frame's paragraphs are shaded across the frame's
// width, so the red runs across the rendered lines show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// The frame stands at one inch from the page's top and left edges.
constexpr int kFrameLeft = 72;
constexpr int kFrameTop = 72;
constexpr int kPixelSlack = 2;
// Twelve-point lines: probes run through the middle of the first and of the second.
constexpr int kFirstLine = kFrameTop + 7;
constexpr int kSecondLine = kFrameTop + 21;

std::string FrameParagraph(const std::string& text) {
  return "<w:p><w:pPr><w:framePr w:wrap=\"around\" w:vAnchor=\"page\" w:hAnchor=\"page\" w:x=\"1440\" "
         "w:y=\"1440\"/><w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"FF0000\"/><w:spacing w:before=\"0\" "
         "w:after=\"0\"/></w:pPr><w:r><w:rPr><w:color w:val=\"FF0000\"/><w:sz w:val=\"24\"/></w:rPr><w:t>" +
         text + "</w:t></w:r></w:p>";
}

ColourSpan RedAcross(const std::string& pdf, int y) {
  for (const ColourSpan& span : ColourSpansAcross(pdf, y)) {
    if (span.colour == 'r') return span;
  }
  return {};
}

TEST(EngineFrameWidth, AFrameThatFitsItsTextIsAsWideAsItsLongestLine) {
  const std::string docx = build::DocxBuilder()
                               .RawBlock(FrameParagraph("Short"))
                               .RawBlock(FrameParagraph("A much longer line of the same frame"))
                               .Paragraph("Body text after the frame.")
                               .Bytes();
  const std::string pdf = ConvertTaggedToFile(docx, "frame-width.pdf");
  const ColourSpan first = RedAcross(pdf, kFirstLine);
  const ColourSpan second = RedAcross(pdf, kSecondLine);
  EXPECT_NEAR(first.start, kFrameLeft, kPixelSlack);
  EXPECT_NEAR(second.start, kFrameLeft, kPixelSlack);
  // The longer line needs well over an inch; both paragraphs take its width.
  EXPECT_GT(second.length, 144);
  EXPECT_NEAR(first.length, second.length, kPixelSlack);
}

}  // namespace
}  // namespace engine_test
