// The outline of headings, also those inside tables, and the annotations of linked shapes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

/// Numbered headings: level 1 of list 1 is "N.".
constexpr char kHeadingNumbering[] =
    "<w:abstractNum w:abstractNumId=\"9\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt "
    "w:val=\"decimal\"/>"
    "<w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"360\" "
    "w:hanging=\"360\"/></w:pPr></w:lvl></w:abstractNum>"
    "<w:num w:numId=\"9\"><w:abstractNumId w:val=\"9\"/></w:num>";

/// A level-1 heading paragraph of list 9.
std::string NumberedHeading(const std::string& text) {
  // List 9 exists only once kHeadingNumbering has been patched into the numbering part, so a
  // document that uses this paragraph needs that step too. The text goes in unescaped and must be
  // valid XML as it stands.
  return "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/><w:numPr><w:ilvl w:val=\"0\"/><w:numId "
         "w:val=\"9\"/></w:numPr>"
         "</w:pPr><w:r><w:t>" +
         text + "</w:t></w:r></w:p>";
}

/// A table of one row: a plain cell and a cell holding a level-1 heading.
std::string TableWithHeading(const std::string& heading) {
  // The heading is the only paragraph of the second cell and so also serves as the closing
  // paragraph that a cell must have. The heading text is passed on unescaped.
  return "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"3000\"/>"
         "<w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc><w:tcPr><w:tcW w:w=\"3000\" "
         "w:type=\"dxa\"/></w:tcPr>"
         "<w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:tcW w:w=\"3000\" "
         "w:type=\"dxa\"/></w:tcPr>" +
         NumberedHeading(heading) + "</w:tc></w:tr></w:tbl>";
}

/// The outline's titles in order, one per line, indented by depth.
std::string Outline(const std::string& pdf) {
  // Siblings are followed through Next in a loop and children through First by recursion, so each
  // level adds two blanks. An outline without items prints nothing, as the walk then starts at
  // None.
  return Python(pdf,
                "def walk(item, depth):\n"
                "  while item is not None:\n"
                "    print('  ' * depth + str(item.Title))\n"
                "    if '/First' in item: walk(item.First, depth + 1)\n"
                "    item = item.get('/Next')\n"
                "walk(pdf.Root.Outlines.get('/First'), 0)\n")
      .output;
}

// The tests read outlines and annotations through pikepdf, so without it they are skipped before
// any conversion. Each test gets a route of its own.
class OutlineAndShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  }
  TaggedRoute route;
};

// The heading in the table stands between two others in the body, so one that is left out,
// repeated or moved to the end changes the list. No title is indented, as all three headings have
// level 1.
TEST_F(OutlineAndShapes, AHeadingInATableIsOneOutlineItemInPageOrder) {
  const std::string docx = build::DocxBuilder()
                               .RawBlock(NumberedHeading("Before"))
                               .Paragraph("text")
                               .RawBlock(TableWithHeading("Inside"))
                               .RawBlock(NumberedHeading("After"))
                               .Paragraph("more text")
                               .Bytes();
  // The blank after w:num keeps the search from matching w:numbering or w:numFmt. The replacement
  // ends with the text searched for, so the list found there stays whole. Its place matters too: a
  // numbering part must have its abstract definitions ahead of the w:num elements.
  const std::string numbered =
      PatchPart(docx, "word/numbering.xml", "<w:num ", std::string(kHeadingNumbering) + "<w:num ");
  for (const bool dynamicView : {true, false}) {
    ASSERT_EQ(route.Convert(numbered, {.dynamicView = dynamicView}), vlmx::last_error::Success);
    EXPECT_EQ(Outline(route.Pdf()), "1. Before\n2. Inside\n3. After\n")
        << (dynamicView ? "with" : "without") << " the dynamic view";
  }
}

/// A floating picture whose click goes to `relationship`, added to the package's relations.
std::string LinkedFloatingPicture(std::string docx, const std::string& target, bool external) {
  // The picture's docPr element closes itself, so it is opened here to take the click as a child.
  // The search text needs a picture described as "Logo", and rIdLogo must match the relationship
  // added below.
  docx = PatchPart(docx, "word/document.xml", "descr=\"Logo\"/>",
                   "descr=\"Logo\"><a:hlinkClick r:id=\"rIdLogo\"/></wp:docPr>");
  // The closing tag is replaced by the new relationship and the tag itself, so the existing
  // relations stay. Without TargetMode the package format takes a target as internal.
  return PatchPart(
      docx, "word/_rels/document.xml.rels", "</Relationships>",
      "<Relationship Id=\"rIdLogo\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
      "relationships/hyperlink\" Target=\"" +
          target + "\"" + (external ? " TargetMode=\"External\"" : "") + "/></Relationships>");
}

/// Each link annotation: its page, whether it lies over a picture drawn there, and where it goes.
std::string LinkAnnotations(const std::string& pdf) {
  // A picture's box comes from the last cm before its Do, which fits a picture placed by one
  // unrotated matrix. For example, 50 0 0 40 100 600 gives the box 100, 600, 150, 640. Both boxes
  // are rounded to whole points and must then be equal; otherwise the annotation's own rectangle
  // is printed. A URI is taken first, else the page of the destination, found by its object
  // number.
  return Python(
             pdf,
             "def pictures(page):\n"
             "  boxes, cm = [], None\n"
             "  for op in pikepdf.parse_content_stream(page):\n"
             "    if str(op.operator) == 'cm': cm = [float(v) for v in op.operands]\n"
             "    if str(op.operator) == 'Do' and cm:\n"
             "      boxes.append([round(cm[4]), round(cm[5]), round(cm[4] + cm[0]), round(cm[5] + cm[3])])\n"
             "  return boxes\n"
             "for number, page in enumerate(pdf.pages, 1):\n"
             "  for a in page.get('/Annots', []):\n"
             "    if a.Subtype != '/Link': continue\n"
             "    r = [round(float(v)) for v in a.Rect]\n"
             "    where = 'over the picture' if r in pictures(page) else str(r)\n"
             "    act = a.get('/A')\n"
             "    d = a.get('/Dest') or (act.get('/D') if act is not None else None)\n"
             "    if act is not None and '/URI' in act: to = str(act.URI)\n"
             "    else: to = 'page %d' % [i for i, p in enumerate(pdf.pages, 1) if p.objgen == "
             "d[0].objgen][0]\n"
             "    print(number, where, to)\n")
      .output;
}

TEST_F(OutlineAndShapes, ALinkedFloatingShapeGetsOneAnnotationOverIt) {
  // The page break puts the bookmark on page 2, away from the picture, so a jump that stays on the
  // picture's page gives a different result.
  const std::string docx = build::DocxBuilder()
                               .Paragraph("Before the logo ", build::FloatingPicture("Logo"), " after it.")
                               .Paragraph(build::PageBreak())
                               .Paragraph(build::Bookmarked("Target", "The target"))
                               .Bytes();
  for (const bool external : {true, false}) {
    // The loop's flag chooses only the target: the relationship is written as external in both
    // rounds, also for "#Target". The second round thus checks that a bare fragment becomes a jump
    // inside the PDF and not a URI.
    const std::string linked =
        LinkedFloatingPicture(docx, external ? "https://example.org/logo" : "#Target", true);
    ASSERT_EQ(route.Convert(linked), vlmx::last_error::Success);
    // The whole output is compared, so a second annotation for the same shape would add a line and
    // fail the test.
    EXPECT_EQ(LinkAnnotations(route.Pdf()),
              external ? "1 over the picture https://example.org/logo\n" : "1 over the picture page 2\n");
  }
}

}  // namespace
}  // namespace tagged_route
