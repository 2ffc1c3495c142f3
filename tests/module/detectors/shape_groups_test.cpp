// Shapes that belong together: a flowchart of text boxes and connectors on a page, and objects
// laid over one another, each grouped into one "Figure" with a picture of what it shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/detectors/flowchart_detector.h"
#include "module/detectors/object_associator.h"
#include "module/detectors/object_groups.h"
#include "module/include/host_frame.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/tagging/rework/structure_edits.h"
#include "module/tagging/rework/structure_tree_creation.h"
#include "module/tagging/tagging_context.h"
#include "platform/com/error_observer.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "tests/module/detectors/associated_files.h"
#include "tests/module/rework/reworked_conversion.h"

namespace detectors_test {
namespace {

using standins::document::build::BuildState;
using standins::document::build::DocxBuilder;
using standins::document::build::Escaped;
using standins::document::build::Fragment;

/// English metric units per inch, as drawings measure.
constexpr int64_t kEmuPerInch = 914400;

/// Where a floating drawing stands on the page, in hundredths of an inch.
struct Place {
  int x;
  int y;
  int width;
  int height;
};

std::string Emu(int hundredths) { return std::to_string(hundredths * kEmuPerInch / 100); }

/// What a floating drawing shows.
enum class Drawn { Rectangle, Connector, TextBox };

/// A floating drawing at a place of the page: a rectangle or connector outlined in black, or a
/// text box that holds `text`.
Fragment FloatingShape(const Place& at, Drawn drawn, const std::string& text = "") {
  return Fragment([=](BuildState& state) {
    const std::string id = std::to_string(state.nextId++);
    std::string body;
    if (drawn == Drawn::TextBox)
      body = "<wps:txbx><w:txbxContent><w:p><w:r><w:t>" + Escaped(text) +
             "</w:t></w:r></w:p></w:txbxContent></wps:txbx>";
    else
      body = std::string("<wps:spPr><a:prstGeom prst=\"") +
             (drawn == Drawn::Rectangle ? "rect" : "straightConnector1") +
             "\"/><a:ln><a:solidFill><a:srgbClr val=\"000000\"/></a:solidFill></a:ln></wps:spPr>";
    return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
           "relativeFrom=\"page\">"
           "<wp:posOffset>" +
           Emu(at.x) +
           "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\">"
           "<wp:posOffset>" +
           Emu(at.y) + "</wp:posOffset></wp:positionV><wp:extent cx=\"" + Emu(at.width) + "\" cy=\"" +
           Emu(at.height) + "\"/><wp:wrapNone/><wp:docPr id=\"" + id + "\" name=\"Shape " + id +
           "\"/><a:graphic><a:graphicData "
           "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
           "<wps:wsp>" +
           body + "<wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
  });
}

/// The steps of a flowchart, each a rectangle with a text box over it, on a grid of two columns:
/// 2 inches wide and 0.6 high, 0.5 inch apart across and 0.25 inch down, close enough to link,
/// together about 11 % of the page.
std::vector<Fragment> FlowchartSteps(int steps) {
  std::vector<Fragment> shapes;
  for (int step = 0; step < steps; ++step) {
    const Place box{400 + step % 2 * 250, 300 + step / 2 * 85, 200, 60};
    shapes.push_back(FloatingShape(box, Drawn::Rectangle));
    shapes.push_back(
        FloatingShape({box.x + 20, box.y + 20, 160, 25}, Drawn::TextBox, "Step " + std::to_string(step + 1)));
  }
  return shapes;
}

std::string WithBody(DocxBuilder& builder) {
  std::string body;
  for (int i = 0; i < 6; ++i) body += "The process runs from the first step to the last. ";
  builder.Paragraph(body);
  return builder.Bytes();
}

/// The types of an element's element kids, in order.
std::string TopLevelKinds(pdf::Element element) {
  std::string kinds;
  for (int32_t i = 0; i < vlmx::KidCountOf(element); ++i) {
    const vlmx::StructKid kid = vlmx::ReadStructKid(element, i);
    if (!kid.IsElement()) continue;
    if (!kinds.empty()) kinds += ' ';
    kinds += vlmx::AtomText(vlmx::TypeOf(kid.element));
  }
  return kinds;
}

/// Converts, runs the structure pass and returns its tree; errors fail the test.
std::string StructureTree(rework_test::ReworkedConversion& conversion, const std::string& docx) {
  EXPECT_TRUE(conversion.ConvertWithListenerContext(docx));
  const com::ErrorRecorder errors;
  EXPECT_EQ(vlmx::CreateStructureTree(conversion.Context(), conversion.Pdf()), com::S_OK);
  for (const com::ErrorReport& report : errors.Reports())
    ADD_FAILURE() << report.place << ": " << report.message;
  return conversion.Tree();
}

TEST(Flowcharts, ShapesAndConnectorsOfAFlowchartBecomeOneFigureWithAPictureOfIt) {
  std::vector<Fragment> shapes = FlowchartSteps(6);
  shapes.push_back(FloatingShape({500, 360, 1, 25}, Drawn::Connector));
  shapes.push_back(FloatingShape({500, 445, 1, 25}, Drawn::Connector));
  DocxBuilder builder;
  builder.StyledParagraph("", shapes);
  rework_test::ReworkedConversion conversion;
  const std::string tree = StructureTree(conversion, WithBody(builder));
  vlmx::HostFrame frame;
  const pdf::Element section = conversion.Find("Sect");
  EXPECT_EQ(TopLevelKinds(section), "P Figure P") << tree;
  const pdf::Element flowchart = conversion.Find("Figure");
  EXPECT_EQ(vlmx::KidCountOf(flowchart), 14) << "six steps of a box and a label, two connectors: " << tree;
  EXPECT_EQ(conversion.Context().m_flowchartDetector->flowcharts.size(), 1u);
  for (int step = 1; step <= 6; ++step)
    EXPECT_THAT(tree, ::testing::HasSubstr("Step " + std::to_string(step)));
  const AssociatedFile svg = FirstAssociatedFile(flowchart);
  EXPECT_EQ(svg.subtype, "image/svg+xml") << tree;
  // The picture spans the whole chart (4.5 by 2.3 inches), not one of its shapes.
  EXPECT_THAT(svg.data, ::testing::HasSubstr("width=\"32")) << svg.data.substr(0, 120);
}

TEST(Flowcharts, FiveShapesMakeNoFlowchart) {
  std::vector<Fragment> shapes;
  for (int step = 0; step < 5; ++step)
    shapes.push_back(FloatingShape({400 + step % 2 * 250, 300 + step / 2 * 85, 200, 60}, Drawn::Rectangle));
  DocxBuilder builder;
  builder.StyledParagraph("", shapes);
  rework_test::ReworkedConversion conversion;
  StructureTree(conversion, WithBody(builder));
  EXPECT_TRUE(conversion.Context().m_flowchartDetector->flowcharts.empty());
}

/// An object with a box given in points, named by its element number.
vlmx::AssociableObject Object(int32_t number, int left, int top, int right, int bottom,
                              bool paragraph = false) {
  vlmx::AssociableObject object;
  object.entry.box = {left << 16, top << 16, right << 16, bottom << 16};
  object.entry.elementNumber = number;
  object.paragraph = paragraph;
  return object;
}

/// The groups as element numbers in chain order, "|" between groups.
std::string Groups(const std::vector<vlmx::AssociableObject>& objects) {
  std::string text;
  for (const vlmx::AssociableGroup& group : vlmx::GroupAssociableObjects(objects)) {
    if (!text.empty()) text += '|';
    for (const vlmx::AssociableObject& member : group) text += std::to_string(member.entry.elementNumber);
  }
  return text;
}

TEST(AssociatedObjects, ObjectsBelongTogetherByHowMuchOfOneLiesInTheOther) {
  EXPECT_EQ(Groups({Object(1, 0, 100, 100, 0), Object(2, 90, 100, 190, 0)}), "1|2") << "10 % each";
  EXPECT_EQ(Groups({Object(1, 0, 100, 100, 0), Object(2, 80, 100, 180, 0)}), "21") << "20 %";
  EXPECT_EQ(Groups({Object(1, 0, 100, 100, 0), Object(2, 10, 90, 50, 80, true)}), "21")
      << "a line inside a box";
  EXPECT_EQ(Groups({Object(1, 0, 100, 100, 0, true), Object(2, 0, 100, 100, 0, true)}), "1|2")
      << "paragraphs never group";
  // Top down B, C, A: A lies over both, so A heads B's group and C's group joins its chain.
  EXPECT_EQ(
      Groups({Object(2, 0, 300, 100, 200), Object(3, 200, 300, 300, 200), Object(1, 50, 250, 250, 150)}),
      "123");
}

TEST(AssociatedObjects, OverlappingBoxesFormOneGroupAndSeparateOnesStayApart) {
  DocxBuilder builder;
  // The second box lies a third over the first; the third box stands alone further down.
  builder.StyledParagraph("", {FloatingShape({100, 300, 300, 100}, Drawn::Rectangle),
                               FloatingShape({300, 330, 300, 100}, Drawn::Rectangle),
                               FloatingShape({100, 700, 300, 100}, Drawn::Rectangle)});
  rework_test::ReworkedConversion conversion;
  const std::string tree = StructureTree(conversion, WithBody(builder));
  const auto& groups = conversion.Context().m_objectAssociator->associations;
  ASSERT_EQ(groups.size(), 1u) << tree;
  EXPECT_EQ(groups.front().members.size(), 2u);
  vlmx::HostFrame frame;
  // The two shapes that overlap in one group; the one alone wrapped by itself for its picture.
  EXPECT_EQ(TopLevelKinds(conversion.Find("Sect")), "P Figure Figure P") << tree;
  EXPECT_EQ(TopLevelKinds(conversion.Find("Figure")), "Figure Figure") << tree;
}

}  // namespace
}  // namespace detectors_test
