// A shape wrapped behind the text is drawn under every glyph of its page, whatever its anchor's
// place; its element keeps that place in reading order and its marked content stays its own.
// Shapes in front of the text keep being drawn after their anchor, over it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/page_edit_read.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/host/engine_tables.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// Where the opaque shapes stand, in points from the page's top-left corner: over the first
/// lines of the body, which start at the one-inch margin.
constexpr int kShapeLeft = 72, kShapeTop = 72, kShapeWidth = 468, kShapeHeight = 72;
constexpr int64_t kEmuPerPoint = 12700;
/// A grey level below which a rendered pixel counts as ink of the black text.
constexpr unsigned char kInk = 96;

std::string Emu(int points) { return std::to_string(points * kEmuPerPoint); }

/// A floating DrawingML rectangle filled with opaque yellow, behind the text or in front of it,
/// with an alternative text.
std::string DrawingRectangle(bool behind, const std::string& alternativeText = "Yellow box") {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"" + std::string(behind ? "1" : "0") +
         "\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>" +
         Emu(kShapeLeft) +
         "</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>" +
         Emu(kShapeTop) + "</wp:posOffset></wp:positionV><wp:extent cx=\"" + Emu(kShapeWidth) + "\" cy=\"" +
         Emu(kShapeHeight) + "\"/><wp:wrapNone/><wp:docPr id=\"70\" name=\"Box\" descr=\"" + alternativeText +
         "\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
         "<a:solidFill><a:srgbClr val=\"FFFF00\"/></a:solidFill><a:ln><a:noFill/></a:ln>"
         "</wps:spPr><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

/// The same rectangle in VML, whose negative z-index puts it behind the text.
std::string VmlRectangle(int zIndex) {
  return "<w:r><w:pict><v:rect id=\"box\" alt=\"Yellow box\" "
         "style=\"position:absolute;mso-position-horizontal-"
         "relative:page;mso-position-vertical-relative:page;margin-left:" +
         std::to_string(kShapeLeft) + "pt;margin-top:" + std::to_string(kShapeTop) +
         "pt;width:" + std::to_string(kShapeWidth) + "pt;height:" + std::to_string(kShapeHeight) +
         "pt;z-index:" + std::to_string(zIndex) + "\" fillcolor=\"#FFFF00\" stroked=\"f\"/></w:pict></w:r>";
}

/// A header above two paragraphs of black text; the shape is anchored in the second, so that
/// drawn at its anchor it would cover the first paragraph's text.
std::string UnderShape(const std::string& shape) {
  const std::string text = "Every word of this paragraph must stay readable under the yellow box.";
  return build::DocxBuilder()
      .Header("Running head")
      .Paragraph(text + " " + text)
      .Paragraph(build::RawInline(shape), "Anchor.")
      .Bytes();
}

/// The number of ink pixels inside the shape's box on the first page rendered at 72 dpi.
int InkUnderShape(const std::string& path) {
  const std::string stem = path + "-box";
  const CommandResult render =
      engine_test::Run("pdftoppm -r 72 -gray -f 1 -l 1 -x " + std::to_string(kShapeLeft) + " -y " +
                       std::to_string(kShapeTop) + " -W " + std::to_string(kShapeWidth) + " -H " +
                       std::to_string(kShapeHeight) + " '" + path + "' '" + stem + "'");
  EXPECT_EQ(render.status, 0) << render.output;
  std::ifstream image(stem + "-1.pgm", std::ios::binary);
  std::string magic;
  int width = 0, height = 0, levels = 0;
  image >> magic >> width >> height >> levels;
  image.get();
  EXPECT_EQ(magic, "P5");
  const std::string pixels((std::istreambuf_iterator<char>(image)), std::istreambuf_iterator<char>());
  std::remove((stem + "-1.pgm").c_str());
  int ink = 0;
  for (const char pixel : pixels) ink += static_cast<unsigned char>(pixel) < kInk ? 1 : 0;
  return ink;
}

/// The first page's top-level containers in content order, each as the type of the element its
/// marked-content id names in the parent tree (or "Artifact") with the painting operators it
/// holds: "Figure(f) P(TJ)".
constexpr char kContainerScript[] =
    "page = pdf.pages[0]\n"
    "nums = pdf.Root.StructTreeRoot.ParentTree.Nums\n"
    "owners = dict((int(nums[i]), nums[i + 1]) for i in range(0, len(nums), 2))[int(page.StructParents)]\n"
    "shown, depth, current = [], 0, None\n"
    "for operands, op in pikepdf.parse_content_stream(page):\n"
    "  op = str(op)\n"
    "  if op in ('BDC', 'BMC'):\n"
    "    if depth == 0:\n"
    "      properties = operands[1] if op == 'BDC' else None\n"
    "      mcid = int(properties.MCID) if isinstance(properties, pikepdf.Dictionary) and '/MCID' in "
    "properties "
    "else None\n"
    "      current = [str(owners[mcid].S)[1:] if mcid is not None else 'Artifact', []]\n"
    "    depth += 1\n"
    "  elif op == 'EMC':\n"
    "    depth -= 1\n"
    "    if depth == 0: shown.append(current[0] + '(' + ' '.join(current[1]) + ')')\n"
    "  elif depth > 0 and op in ('f', 'S', 'TJ', 'Tj', 'Do') and op not in current[1]:\n"
    "    current[1].append(op)\n"
    "print(' '.join(shown))\n";

std::string ContainersOf(const std::string& path) { return Python(path, kContainerScript).output; }

TEST(EngineBehindText, TextStaysVisibleUnderAShapeBehindItAndHiddenUnderOneInFront) {
  struct Case {
    const char* name;
    std::string shape;
    bool textShows;
  };
  const Case cases[] = {
      {"drawing behind", DrawingRectangle(true), true},
      {"vml behind", VmlRectangle(-251), true},
      {"drawing in front", DrawingRectangle(false), false},
      {"vml in front", VmlRectangle(3), false},
  };
  for (const Case& c : cases) {
    const std::string path = ConvertTaggedToFile(UnderShape(c.shape), "under-shape.pdf");
    if (path.empty()) continue;
    const int ink = InkUnderShape(path);
    // Two lines of 11-point text leave hundreds of ink pixels; an opaque box over them none.
    if (c.textShows) {
      EXPECT_GT(ink, 200) << c.name;
    } else {
      EXPECT_EQ(ink, 0) << c.name;
    }
  }
}

TEST(EngineBehindText, OnlyTheContentMovesUnderTheText) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string behind = ConvertTaggedToFile(UnderShape(DrawingRectangle(true)), "behind.pdf");
  const std::string inFront = ConvertTaggedToFile(UnderShape(DrawingRectangle(false)), "in-front.pdf");
  ASSERT_FALSE(behind.empty());
  ASSERT_FALSE(inFront.empty());
  // The figure's marked content names the figure wherever it stands in the stream; the header
  // stays under everything of the body.
  EXPECT_EQ(ContainersOf(behind), "Artifact(Tj) Figure(f) P(Tj) P(Tj)\n");
  EXPECT_EQ(ContainersOf(inFront), "Artifact(Tj) P(Tj) P(Tj) Figure(f)\n");
  const CommandResult check = engine_test::Run("qpdf --check '" + behind + "'");
  EXPECT_EQ(check.status, 0) << check.output;
  const CommandResult tree = engine_test::Run("pdfinfo -struct-text '" + behind + "'");
  EXPECT_EQ(tree.output, engine_test::Run("pdfinfo -struct-text '" + inFront + "'").output);
  EXPECT_NE(tree.output.find("Figure"), std::string::npos) << tree.output;
}

TEST(EngineBehindText, ATextBoxBehindTheTextTakesItsOwnTextUnderTheBody) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  std::string docx =
      build::DocxBuilder().Paragraph("Body first.").Paragraph(build::TextBox("Boxed"), "Anchor.").Bytes();
  docx = PatchPart(docx, "word/document.xml", "behindDoc=\"0\"", "behindDoc=\"1\"");
  // An outline gives the box's figure something to draw.
  docx = PatchPart(docx, "word/document.xml", "<wps:wsp><wps:txbx>",
                   "<wps:wsp><wps:spPr><a:ln><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln>"
                   "</wps:spPr><wps:txbx>");
  const Conversion conversion = Convert(docx, TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  EXPECT_EQ(TagTree(conversion.document),
            "Sect\n  P \"Body first.\"\n  P \"Anchor.\"\n  TextBox\n    Figure\n    P \"Boxed\"\n");
  const std::string path = SaveAndClose(conversion.document, "text-box.pdf");
  EXPECT_EQ(ContainersOf(path), "Figure(S) P(Tj) P(Tj) P(Tj)\n");
}

TEST(EngineBehindText, TheTagTreeIsTheSameBehindTheTextAndInFront) {
  const std::string expected =
      "Sect\n"
      "  P \"Every word of this paragraph must stay readable under the yellow box. Every word of this "
      "paragraph must stay readable under the yellow box.\"\n"
      "  P \"Anchor.\"\n"
      "  Figure [alt: Yellow box]\n";
  for (const bool behind : {true, false}) {
    const Conversion conversion = Convert(UnderShape(DrawingRectangle(behind)), TaggedOptions());
    ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
    EXPECT_EQ(TagTree(conversion.document), expected) << (behind ? "behind" : "in front");
    SaveAndClose(conversion.document, "tree.pdf");
  }
}

/// Records the tag of the container that each keyed shape's first container number names.
class ContainerListener : public RecordingListener {
 public:
  int32_t OnLinkElement(pdf::Document document, pdf::Page page, pdf::Content content,
                        const pdf::FixedRect* rect, pdf::Element element, int32_t first, int32_t last,
                        const char16_t* text, const char16_t** outText) override {
    const auto& tables = standins::engine::Tables();
    const pdf::ContentObject container = tables.Call(pdf::PageEditRead::ObjectAt, content, first);
    tags.push_back(
        tables.Call(pdf::CoreHFT::AtomText, tables.Call(pdf::PageEditRead::ContainerTag, container)));
    spans.push_back(last - first);
    return RecordingListener::OnLinkElement(document, page, content, rect, element, first, last, text,
                                            outText);
  }
  std::vector<std::string> tags;
  std::vector<int32_t> spans;
};

TEST(EngineBehindText, TheListenerFindsAKeyedShapeBehindTheTextByItsPlaceInTheContent) {
  ContainerListener listener;
  const std::string docx = UnderShape(DrawingRectangle(true, "{42}:media"));
  const Conversion conversion = Convert(docx, TaggedOptions(), &listener);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  SaveAndClose(conversion.document, "keyed.pdf");
  ASSERT_EQ(listener.tags.size(), 1u);
  EXPECT_EQ(listener.tags[0], "Figure");
  EXPECT_EQ(listener.spans[0], 0);
}

}  // namespace
}  // namespace engine_test
