// Watermarks, highlights, rules and shading: what lies in the header's artifact and what no
// container leaves loose on the page.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// For each top-level marked-content container of page 1: its tag and the painting operators
/// inside it ("f" fills, "S" strokes, "Do" images, "TJ" text shown by TJ or Tj), one line each.
const char* kContainerOperators =
    "depth = 0\n"
    "line = []\n"
    "for operands, op in pikepdf.parse_content_stream(pdf.pages[0]):\n"
    "  op = 'TJ' if str(op) == 'Tj' else str(op)\n"
    "  if op in ('BDC', 'BMC'):\n"
    "    depth += 1\n"
    "    if depth == 1: line = [str(operands[0])]\n"
    "  elif op == 'EMC':\n"
    "    depth -= 1\n"
    "    if depth == 0: print(' '.join(line))\n"
    "  elif op in ('f', 'S', 'Do', 'TJ', 're'):\n"
    "    if depth == 0: print('loose', op)\n"
    "    elif op != 're': line.append(op)\n";

// An empty path from the conversion gives back an empty string, so a caller that only looks for
// something absent would pass on it. Callers therefore also need an expectation that empty text
// fails.
std::string ContainerOperators(const std::string& docx, const std::string& name) {
  const std::string path = ConvertTaggedToFile(docx, name);
  if (path.empty()) return {};
  const CommandResult check = Run("qpdf --check " + path);
  // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
  // in a function that returns a string. After a failed check the operators are still read.
  EXPECT_EQ(check.status, 0) << check.output;
  return Python(path, kContainerOperators).output;
}

TEST(EngineWatermark, ATextWatermarkIsOnePathPerNonBlankCharacterFirstInTheHeader) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  std::string docx = build::DocxBuilder().Header("WMARK").Paragraph("body").Bytes();
  // The watermark's run goes before the run that shows "Header", so its fills are expected ahead
  // of the header's TJ.
  docx = PatchPart(docx, "word/header1.xml", "<w:r><w:t xml:space=\"preserve\">WMARK</w:t></w:r>",
                   "<w:r><w:pict><v:shape id=\"PowerPlusWaterMarkObject1\" fillcolor=\"silver\" "
                   "style=\"position:absolute;width:400pt;height:100pt;rotation:315;z-index:-1\">"
                   "<v:textpath style=\"font-family:&quot;Calibri&quot;\" string=\"DRAFT  C\tOPY\"/>"
                   "</v:shape></w:pict></w:r><w:r><w:t>Header</w:t></w:r>");
  const std::string operators = ContainerOperators(docx, "watermark.pdf");
  // "DRAFT", "C" and "OPY" make 5 + 1 + 3 = 9 fills; the two spaces and the tab add none. The TJ
  // is the word "Header", in the same artifact. Only the first line is compared, which leaves the
  // body's container out.
  EXPECT_EQ(operators.substr(0, operators.find('\n')), "/Artifact f f f f f f f f f TJ") << operators;
}

TEST(EngineDecorations, HighlightsAndShadingLieInTheParagraphsContainerAndAreCountedOncePerStretch) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string border =
      "<w:top w:val=\"single\" w:sz=\"4\" w:color=\"000000\"/>"
      "<w:left w:val=\"single\" w:sz=\"4\" w:color=\"000000\"/>"
      "<w:bottom w:val=\"single\" w:sz=\"4\" w:color=\"000000\"/>"
      "<w:right w:val=\"single\" w:sz=\"4\" w:color=\"000000\"/>";
  // "under" and "lined" touch but differ in bold, so one underlined stretch spans two runs. The
  // second paragraph has a single short line, which keeps its shading to one fill.
  const std::string docx =
      build::DocxBuilder()
          .Paragraph("plain ", build::Run("marked", "<w:highlight w:val=\"yellow\"/>"), " and ",
                     build::Underlined("under"), build::Run("lined", "<w:u w:val=\"single\"/><w:b/>"),
                     " then ", build::Underlined("again"))
          .StyledParagraph("", {build::Fragment("boxed")},
                           "<w:pBdr>" + border + "</w:pBdr><w:shd w:val=\"clear\" w:fill=\"DDEEFF\"/>")
          .Bytes();
  // The watch stands before the conversion and is read last, so it spans the saving too.
  GapWatch watch;
  RecordingListener listener;
  // Convert is called directly, not through ContainerOperators, because the test needs the
  // listener's calls as well as the page.
  const Conversion conversion = Convert(docx, TaggedOptions(), &listener);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "decorations.pdf");
  // The highlight is filled just before the text it lies behind. Highlight once, "underlined" (a change of
  // format inside) as one stretch, "again" as another; shading on one line and four border sides.
  std::vector<std::string> values;
  // rfind from position 0 can match only at the start, so this keeps the calls that begin with
  // "value:".
  for (const std::string& call : listener.calls) {
    if (call.rfind("value:", 0) == 0) values.push_back(call);
  }
  // The first paragraph counts 1 highlight + 2 underlined stretches = 3, the second 1 shading + 4
  // sides = 5. Comparing whole vectors also fixes their order and rules out further value calls.
  EXPECT_EQ(values, (std::vector<std::string>{"value:3", "value:5"}));
  // Fills and counts differ in the first paragraph: one highlight fill and three closing fills
  // make four against a count of 3, as three runs are underlined in two stretches. The closing
  // fills follow the text, while shading and sides precede it.
  EXPECT_EQ(Python(path, kContainerOperators).output,
            "/P TJ f TJ TJ TJ TJ TJ TJ f f f\n"
            "/P f f f f f TJ\n");
  // gtest evaluates the streamed message only on failure, so front() is not reached when the list
  // is empty.
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

TEST(EngineDecorations, CellFramesAndNoteSeparatorsAreArtifactsWithNothingLooseOnThePage) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string docx = build::DocxBuilder()
                               .Table({{"a", "b"}, {"c", "d"}}, /*headerRows=*/1)
                               .Paragraph("noted", build::Footnote("the note"))
                               .Bytes();
  const std::string operators = ContainerOperators(docx, "frames.pdf");
  EXPECT_EQ(operators.find("loose"), std::string::npos) << operators;
  // This also fails on empty output, which the search for "loose" would let through.
  EXPECT_NE(operators.find("/Artifact f"), std::string::npos) << operators;
}

/// A member shape of a group at an offset in the group's child coordinates, outlined in black.
std::string GroupMember(int id, const std::string& description, int x) {
  // Each member is 1000 child units square, so offsets 0 and 1000 put two of them edge to edge.
  return "<wps:wsp><wps:cNvPr id=\"" + std::to_string(id) + "\" name=\"Shape " + std::to_string(id) +
         "\" descr=\"" + description + "\"/><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x=\"" + std::to_string(x) +
         "\" y=\"0\"/><a:ext cx=\"1000\" cy=\"1000\"/></a:xfrm><a:ln><a:solidFill><a:srgbClr "
         "val=\"000000\"/></a:solidFill></a:ln></wps:spPr><wps:bodyPr/></wps:wsp>";
}

TEST(EngineFigures, TheMembersOfAGroupAreFiguresThatHoldWhatTheyShowAtTheirPlace) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // The group is 2540000 by 1270000 EMU, at 12700 to the point 200 by 100 points, over a child
  // space of 2000 by 1000. One child unit is thus a tenth of a point, and a member at x = 1000
  // starts 100 points in.
  const std::string group =
      "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\" layoutInCell=\"1\">"
      "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0</wp:posOffset>"
      "</wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0</wp:posOffset></wp:positionV>"
      "<wp:extent cx=\"2540000\" cy=\"1270000\"/><wp:wrapTopAndBottom/><wp:docPr id=\"40\" name=\"Group 40\" "
      "descr=\"Two boxes\"/><a:graphic><a:graphicData "
      "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\"><wpg:wgp><wpg:cNvGrpSpPr/>"
      "<wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"2540000\" cy=\"1270000\"/>"
      "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"2000\" cy=\"1000\"/></a:xfrm></wpg:grpSpPr>" +
      GroupMember(41, "Left box", 0) + GroupMember(42, "Right box", 1000) +
      "</wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
  const std::string docx = build::DocxBuilder().Paragraph("anchor", build::RawInline(group)).Bytes();
  GapWatch watch;
  const Conversion conversion = Convert(docx, TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  EXPECT_EQ(TagTree(conversion.document),
            "Sect\n"
            "  P \"anchor\"\n"
            "  Figure [alt: Two boxes]\n"
            "    Figure [alt: Left box]\n"
            "    Figure [alt: Right box]\n");
  // The tag tree is read from the open document, so it has to come before this call; from here on
  // only the file is used.
  const std::string path = SaveAndClose(conversion.document, "group.pdf");
  // Each member's frame fills its half of the group: 100 by 100 points, side by side.
  const CommandResult frames =
      Python(path,
             "boxes = [[round(float(v)) for v in operands]\n"
             "  for operands, op in pikepdf.parse_content_stream(pdf.pages[0])\n"
             "  if str(op) == 're']\n"
             "print(boxes[1][0] - boxes[0][0], boxes[1][1] - boxes[0][1], boxes[0][2:], boxes[1][2:])");
  // Differences between the first two rectangles are compared, so the group's own place on the
  // page does not matter. With fewer than two the script stops on an index error and the text
  // cannot match.
  EXPECT_EQ(frames.output, "100 0 [100, 100] [100, 100]\n");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

}  // namespace
}  // namespace engine_test
