// The members of a group of shapes stand where the group's coordinate space puts them, with their
// own fill, and a member that is a text box shows its text there, tagged as a text box.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// Every group stands 144 by 72 points, its top left corner at (72, 216) on the page.
constexpr double kLeft = 72, kTop = 216, kWidth = 144, kHeight = 72;
constexpr char kMemberText[] = "Inside the group";

/// A floating VML group whose coordinate space is 200 by 100 units from (50, 20).
std::string VmlGroup(const std::string& members) {
  return "<w:r><w:pict><v:group id=\"Group\" coordsize=\"200,100\" coordorigin=\"50,20\" "
         "style=\"position:absolute;margin-left:72pt;margin-top:216pt;width:144pt;height:72pt;z-index:3;"
         "mso-position-horizontal-relative:page;mso-position-vertical-relative:page\">" +
         members + "</v:group></w:pict></w:r>";
}

std::string VmlRect(const std::string& place, const std::string& fill) {
  return "<v:rect style=\"position:absolute;" + place + "\" fillcolor=\"" + fill + "\" stroked=\"f\"/>";
}

std::string BoxParagraph() {
  return "<w:txbxContent><w:p><w:r><w:t>" + std::string(kMemberText) + "</w:t></w:r></w:p></w:txbxContent>";
}

/// The right half of the VML group's space, a text box without fill or outline.
std::string VmlTextBoxMember() {
  return "<v:shapetype id=\"_x0000_t202\" coordsize=\"21600,21600\" path=\"m,l,21600r21600,l21600,xe\"/>"
         "<v:shape type=\"#_x0000_t202\" style=\"position:absolute;left:150;top:20;width:100;height:100\" "
         "filled=\"f\" stroked=\"f\"><v:textbox>" +
         BoxParagraph() + "</v:textbox></v:shape>";
}

/// A floating DrawingML group of one text box, the right half of its child space.
std::string DrawingGroupWithTextBox() {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"71\" name=\"Group\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\">"
         "<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" "
         "cy=\"914400\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"200\" cy=\"100\"/></a:xfrm></wpg:grpSpPr>"
         "<wps:wsp><wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm><a:off x=\"100\" y=\"0\"/><a:ext cx=\"100\" "
         "cy=\"100\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln><a:noFill/>"
         "</a:ln></wps:spPr><wps:txbx>" +
         BoxParagraph() +
         "</wps:txbx><wps:bodyPr/></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></"
         "w:r>";
}

/// A DrawingML group whose left half is a shape with its fill and line turned off and whose right
/// half is a text box that states no line, as Word writes a text box drawn without one.
std::string DrawingGroupWithoutLines() {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"72\" name=\"Group\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\">"
         "<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" "
         "cy=\"914400\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"200\" cy=\"100\"/></a:xfrm></wpg:grpSpPr>"
         "<wps:wsp><wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></a:xfrm>"
         "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom><a:noFill/><a:ln w=\"6350\"><a:noFill/></a:ln>"
         "</wps:spPr><wps:style><a:lnRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:lnRef><a:fillRef "
         "idx=\"0\"><a:schemeClr val=\"accent1\"/></a:fillRef></wps:style><wps:bodyPr/></wps:wsp>"
         "<wps:wsp><wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm><a:off x=\"100\" y=\"0\"/><a:ext cx=\"100\" "
         "cy=\"100\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></wps:spPr><wps:txbx>" +
         BoxParagraph() +
         "</wps:txbx><wps:bodyPr/></wps:wsp></wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></"
         "w:r>";
}

/// A DrawingML group of two text boxes side by side, linked: the left one holds `paragraphs`,
/// the right one shows what the left has no room for.
std::string DrawingGroupWithLinkedBoxes(const std::string& paragraphs) {
  const auto box = [](const char* x, const std::string& text) {
    return std::string("<wps:wsp><wps:cNvSpPr txBox=\"1\"/><wps:spPr><a:xfrm><a:off x=\"") + x +
           "\" y=\"0\"/><a:ext cx=\"100\" cy=\"100\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
           "</a:prstGeom><a:noFill/><a:ln><a:noFill/></a:ln></wps:spPr>" +
           text + "<wps:bodyPr/></wps:wsp>";
  };
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"73\" name=\"Group\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\">"
         "<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" "
         "cy=\"914400\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"200\" cy=\"100\"/></a:xfrm></wpg:grpSpPr>" +
         box("0", "<wps:txbx id=\"1\"><w:txbxContent>" + paragraphs + "</w:txbxContent></wps:txbx>") +
         box("100", "<wps:linkedTxbx id=\"1\" seq=\"1\"/>") +
         "</wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

std::string Document(const std::string& group) {
  return build::DocxBuilder().Paragraph(build::RawInline(group), "Text above a group.").Bytes();
}

TEST(EngineGroupMembers, VmlMembersStandWhereTheGroupsSpacePutsThem) {
  GapWatch watch;
  const std::string path =
      ConvertTaggedToFile(Document(VmlGroup(VmlRect("left:50;top:20;width:100;height:50", "red") +
                                            VmlRect("left:150;top:70;width:100;height:50", "#0000FF"))),
                          "vml-group.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  EXPECT_EQ(ColourGrid(path, {kLeft, kTop, kWidth, kHeight, 4, 2}),
            "rrww\n"
            "wwbb\n");
}

TEST(EngineGroupMembers, AMemberDrawsTheOutlineItsMarkupAsksAndNoOther) {
  // Across the group's lower part, below any member's text: the left and right edges of an
  // outlined member that fills the left half of the group, or nothing at all.
  const int below = static_cast<int>(kTop + kHeight - 12);
  const struct {
    const char* name;
    std::string group;
    const char* across;
  } cases[] = {
      {"DrawingML, line turned off or never stated", DrawingGroupWithoutLines(), "w"},
      {"VML, stroked off",
       VmlGroup("<v:rect style=\"position:absolute;left:50;top:20;width:100;height:100\" filled=\"f\" "
                "stroked=\"f\"/>"),
       "w"},
      {"VML, stroke unstated: black",
       VmlGroup(
           "<v:rect style=\"position:absolute;left:50;top:20;width:100;height:100\" fillcolor=\"red\"/>"),
       "wkrkw"},
  };
  for (const auto& group : cases) {
    SCOPED_TRACE(group.name);
    GapWatch watch;
    const std::string path = ConvertTaggedToFile(Document(group.group), "group-lines.pdf");
    EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
    EXPECT_EQ(ColoursAcross(path, below), group.across);
    if (std::string(group.across) == "w") {
      EXPECT_EQ(GreyPixelsAcross(path, below), 0);
    }
  }
}

TEST(EngineGroupMembers, AGroupInAHeaderDrawsItsMembersAndTheirText) {
  constexpr char kSlot[] = "HEADERSLOT";
  std::string docx = build::DocxBuilder().Header(kSlot).Paragraph("Body.").Bytes();
  docx = PatchPart(docx, "word/header1.xml",
                   std::string("<w:r><w:t xml:space=\"preserve\">") + kSlot + "</w:t></w:r>",
                   VmlGroup(VmlRect("left:50;top:20;width:100;height:50", "red") +
                            VmlRect("left:150;top:70;width:100;height:50", "#0000FF") + VmlTextBoxMember()));
  GapWatch watch;
  const std::string path = ConvertTaggedToFile(docx, "header-group.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  EXPECT_EQ(ColourGrid(path, {kLeft, kTop, kWidth / 2, kHeight, 2, 2}),
            "rr\n"
            "ww\n");
  // The member's text wraps in its half of the group.
  EXPECT_NE(engine_test::Run("pdftotext " + path + " -").output.find("Inside the\ngroup"), std::string::npos);
}

TEST(EngineGroupMembers, LinkedTextBoxesInAGroupShareTheirText) {
  constexpr int kLines = 8;
  std::string paragraphs;
  for (int line = 1; line <= kLines; ++line)
    paragraphs += "<w:p><w:pPr><w:spacing w:after=\"0\"/></w:pPr><w:r><w:t>Line" + std::to_string(line) +
                  "</w:t></w:r></w:p>";
  GapWatch watch;
  const std::string path =
      ConvertTaggedToFile(Document(DrawingGroupWithLinkedBoxes(paragraphs)), "linked.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  // Each line once, as "xMin word": the first lines in the left box, the rest in the right one.
  const std::string words =
      engine_test::Run(
          "pdftotext -bbox " + path +
          " - | grep '>Line[0-9]<' | sed 's/.*xMin=\"\\([0-9]*\\).*>\\(Line[0-9]\\)<.*/\\1 \\2/'")
          .output;
  int left = 0, right = 0;
  for (int line = 1; line <= kLines; ++line) {
    const std::string word = "Line" + std::to_string(line);
    const size_t at = words.find(" " + word + "\n");
    ASSERT_NE(at, std::string::npos) << word << " missing from\n" << words;
    const size_t start = words.rfind('\n', at);
    const int x = std::stoi(words.substr(start == std::string::npos ? 0 : start + 1));
    ++(x < kLeft + kWidth / 2 ? left : right);
  }
  EXPECT_GE(left, 3) << words;
  EXPECT_GE(right, 1) << words;
  EXPECT_EQ(left + right, kLines);
}

/// Where the member's text starts on the page, in whole points, and the document's tag tree.
struct MemberTextSeen {
  int left = -1, top = -1;
  std::string tree;
};

MemberTextSeen ConvertGroup(const std::string& group) {
  GapWatch watch;
  MemberTextSeen seen;
  const Conversion conversion = Convert(Document(group), TaggedOptions());
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  if (conversion.status != engine::kConvertSucceeded) return seen;
  seen.tree = TagTree(conversion.document);
  const std::string path = SaveAndClose(conversion.document, "group-text.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  const std::string box =
      Run("pdftotext -bbox " + path +
          " - | grep '>Inside<' | sed 's/.*xMin=\"\\([0-9.]*\\)\" yMin=\"\\([0-9.]*\\)\".*/\\1 \\2/'")
          .output;
  if (box.empty()) return seen;
  const size_t space = box.find(' ');
  seen.left = static_cast<int>(std::stod(box.substr(0, space)));
  seen.top = static_cast<int>(std::stod(box.substr(space + 1)));
  return seen;
}

TEST(EngineGroupMembers, ATextBoxMemberShowsItsTextInItsFrameAsATextBox) {
  const struct {
    const char* name;
    std::string group;
  } cases[] = {
      {"VML", VmlGroup(VmlRect("left:50;top:20;width:100;height:100", "red") + VmlTextBoxMember())},
      {"DrawingML", DrawingGroupWithTextBox()},
  };
  for (const auto& group : cases) {
    SCOPED_TRACE(group.name);
    const MemberTextSeen seen = ConvertGroup(group.group);
    // The right half of the group: from 144 points across, within the group's height.
    EXPECT_GE(seen.left, kLeft + kWidth / 2);
    EXPECT_LT(seen.left, kLeft + kWidth);
    EXPECT_GE(seen.top, kTop);
    EXPECT_LT(seen.top, kTop + kHeight);
    EXPECT_NE(seen.tree.find("TextBox\n"), std::string::npos) << seen.tree;
    EXPECT_NE(seen.tree.find("P \"" + std::string(kMemberText) + "\""), std::string::npos) << seen.tree;
  }
}

}  // namespace
}  // namespace engine_test
