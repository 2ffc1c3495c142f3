// A floating shape anchored in a header lies where its wrapping says: behind the header's text
// (a watermark) or in front of it, as the rendered page shows.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

constexpr char kHeaderSlot[] = "HEADERSLOT";

/// A red rectangle over the header's first line, from the left margin, behind or in front of
/// the text.
std::string HeaderShape(bool behindText) {
  return std::string("<w:r><w:drawing><wp:anchor behindDoc=\"") + (behindText ? "1" : "0") +
         "\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>304800</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"2743200\" cy=\"406400\"/><wp:wrapNone/><wp:docPr id=\"70\" name=\"Cover\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
         "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill></wps:spPr><wps:bodyPr/></wps:wsp>"
         "</a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>"
         "<w:r><w:t>HEADER HEADER HEADER</w:t></w:r>";
}

/// The dark pixels (text) inside the rectangle, on the first page rendered at 72 dpi in grey.
constexpr char kDarkPixels[] =
    "import subprocess\n"
    "grey = subprocess.run(['pdftoppm', '-r', '72', '-gray', '-f', '1', '-l', '1', '-x', '76', '-y', '28',\n"
    "                       '-W', '200', '-H', '24', path], capture_output=True, check=True).stdout\n"
    "header, _, rest = grey.partition(b'\\n255\\n')\n"
    "print(sum(1 for value in rest if value < 40))\n";

int32_t DarkPixelsUnderTheShape(bool behindText) {
  std::string docx = build::DocxBuilder().Header(kHeaderSlot).Paragraph("body").Bytes();
  docx = PatchPart(docx, "word/header1.xml",
                   std::string("<w:r><w:t xml:space=\"preserve\">") + kHeaderSlot + "</w:t></w:r>",
                   HeaderShape(behindText));
  const std::string path = ConvertTaggedToFile(docx, "header-shape.pdf");
  if (path.empty()) return -1;
  return std::stoi(Python(path, std::string("path = '") + path + "'\n" + kDarkPixels).output);
}

TEST(EngineHeaderShapes, AShapeInFrontOfTheTextCoversItAndOneBehindLetsItShow) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  EXPECT_EQ(DarkPixelsUnderTheShape(/*behindText=*/false), 0);
  EXPECT_GT(DarkPixelsUnderTheShape(/*behindText=*/true), 0);
}

}  // namespace
}  // namespace engine_test
