// Drop caps, linked text boxes and links on pictures and text on the tagged print route.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/print_route_shapes/print_route_fixture.h"

namespace print_route_test {
namespace {

namespace build = standins::document::build;

/// A paragraph holding the dropped letter "O" in a drop-cap frame three lines high.
constexpr char kDropCapO[] =
    "<w:p><w:pPr><w:framePr w:dropCap=\"drop\" w:lines=\"3\" w:wrap=\"around\" w:vAnchor=\"text\" "
    "w:hAnchor=\"text\"/><w:spacing w:after=\"0\" w:line=\"827\" w:lineRule=\"exact\"/></w:pPr>"
    "<w:r><w:rPr><w:position w:val=\"-9\"/><w:sz w:val=\"110\"/></w:rPr><w:t>O</w:t></w:r></w:p>";

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PrintRouteShapesTest : public PrintRouteTest {};

TEST_F(PrintRouteShapesTest, ADropCapBecomesTheFirstKidOfTheParagraphItBegins) {
  build::DocxBuilder document;
  document.Paragraph("Before the story")
      .RawBlock(kDropCapO)
      .Paragraph("nce the river rose, the valley farms moved uphill and the old road went under water.");
  // A failed route ends the test here, as the readers below need the finished first print.
  ASSERT_TRUE(Convert(document));
  // The frame's own paragraph stays behind as an empty P, and the letter becomes a Figure ahead of
  // the next paragraph's text. BBox counts up from the page's foot: on a page 792 points high, its
  // top at 704.027 lies about 88 points below the upper edge and its bottom at 636.889 about 155,
  // the band that TextBetween reads further down.
  EXPECT_EQ(StructText(),
            "Sect\n"
            "  P (block)\n    \"Before the story\"\n"
            "  P (block)\n"
            "  P (block)\n"
            "    Figure:\n"
            "       /BBox [72 636.889 108.416 704.027]\n"
            "       /BaselineShift -44\n"
            "       /Placement /Start\n"
            "      \"O\"\n"
            "    \"nce the river rose, the valley farms moved uphill and the old road went under water.\"\n");
  // The letter's frame, 88 to 155 points from the page's top, has the paragraph's first line beside it.
  const std::string besideTheLetter = TextBetween(88, 155);
  // Looks for a part only, since the band also holds the letter and the line ends where the layout
  // puts it.
  EXPECT_NE(besideTheLetter.find("nce the river rose"), std::string::npos) << besideTheLetter;
}

TEST_F(PrintRouteShapesTest, AParagraphThatFlowsIntoTheNextLinkedBoxIsOneElement) {
  build::DocxBuilder document;
  document.Paragraph("Story ",
                     build::LinkedTextBoxes({"Alpha",
                                             "A paragraph long enough to wrap over several lines of "
                                             "the narrow box flows on into the next box.",
                                             "Omega"},
                                            2));
  ASSERT_TRUE(Convert(document));
  // The middle paragraph has two quoted texts under a single P: the line that still fits below
  // "Alpha" in the first box, and the rest from the second. Tagged box by box, it would show
  // another P between them.
  EXPECT_EQ(StructText(),
            "Sect\n"
            "  P (block)\n    \"Story \"\n"
            "  P (block)\n    \"Alpha\"\n"
            "  P (block)\n    \"A paragraph long enough to \"\n"
            "    \"wrap over several lines of the narrow box flows on into the next box.\"\n"
            "  P (block)\n    \"Omega\"\n");
  // The first box, from three inches down, has room for two lines; the second, from five, has the rest.
  const std::string firstBox = TextBetween(216, 360), secondBox = TextBetween(360, 792);
  // The bands follow from 72 points to the inch: 3 x 72 = 216, 5 x 72 = 360, and 792 is the foot
  // of an 11-inch page.
  EXPECT_NE(firstBox.find("Alpha"), std::string::npos) << firstBox;
  // The absent texts prove the flow: "Omega" must not show in the first box, nor the paragraph's
  // beginning in the second. The check before each one needs text in the same band, so an empty
  // reading cannot pass the pair.
  EXPECT_EQ(firstBox.find("Omega"), std::string::npos) << firstBox;
  EXPECT_NE(secondBox.find("next box."), std::string::npos) << secondBox;
  EXPECT_EQ(secondBox.find("A paragraph"), std::string::npos) << secondBox;
}

TEST_F(PrintRouteShapesTest, APictureWithAClickLinkGetsItsLinkOnTheRoute) {
  build::DocxBuilder document;
  document.Paragraph("Map: ", build::LinkedClickPicture("River map", "https://example.org/map"));
  ASSERT_TRUE(Convert(document));
  const std::string tree = StructText();
  // The indentation is part of the search: the seven spaces before each attribute fix the Figure's
  // depth inside the paragraph, and the Link's six put it within the Figure. The box measures 169
  // - 97 = 72 by 714 - 642 = 72 points, an inch each way.
  EXPECT_NE(tree.find("    Figure:\n"
                      "       /BBox [97 642 169 714]\n"
                      "       /Placement /Inline\n"
                      "      Link (inline)\n"),
            std::string::npos)
      << tree;
  // Comparing the whole list checks the number as well: a second annotation for the same picture
  // would fail here.
  EXPECT_EQ(LinkAddresses(), std::vector<std::string>{"https://example.org/map"});
}

TEST_F(PrintRouteShapesTest, AFloatingPictureWithAClickLinkGetsOneLink) {
  build::DocxBuilder document;
  document.Paragraph("Map: ", build::LinkedClickPicture("River map", "https://example.org/map", true));
  ASSERT_TRUE(Convert(document));
  EXPECT_EQ(LinkAddresses(), std::vector<std::string>{"https://example.org/map"});
  const std::string tree = StructText();
  // These searches ask only that a Figure and an inline Link exist, leaving nesting and attributes
  // open; the exact list above settles the number of links.
  EXPECT_NE(tree.find("  Figure:\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find("Link (inline)\n"), std::string::npos) << tree;
}

TEST_F(PrintRouteShapesTest, ALinkInTheTextGetsOneAnnotationAsThePrintsCarryNone) {
  build::DocxBuilder document;
  document.Paragraph("See ", build::Hyperlink("https://example.org/a", "the survey"), " for more.");
  ASSERT_TRUE(Convert(document));
  // A link carried over from the print in addition to the route's own would give the address twice
  // and fail.
  EXPECT_EQ(LinkAddresses(), std::vector<std::string>{"https://example.org/a"});
}

}  // namespace
}  // namespace print_route_test
