// A drawn shape takes the outline its geometry asks (a preset with its adjust values, a free-form
// path, a member of a group in the group's child space), its connectors their arrow heads and
// its outer shadow its offset and blur, its inner shadow a band inside its edges, its gradient
// fill the colours along its stops, and a VML line, polyline or path the points it lists, as the
// rendered page shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// Every shape stands 144 by 72 points, its top left corner at (72, 216) on the page.
constexpr double kLeft = 72, kTop = 216, kWidth = 144, kHeight = 72;
constexpr char kRedFill[] = "<a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill><a:ln><a:noFill/></a:ln>";

/// A floating DrawingML shape with the given geometry and the rest of its shape properties.
std::string DrawingShape(const std::string& geometry, const std::string& properties = kRedFill,
                         const std::string& transform = "", const std::string& style = "") {
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"61\" name=\"Shape\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp><wps:spPr><a:xfrm" +
         transform + "><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"914400\"/></a:xfrm>" + geometry +
         properties + "</wps:spPr>" + style +
         "<wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

std::string Preset(const std::string& name, const std::string& adjustments = "") {
  return "<a:prstGeom prst=\"" + name + "\"><a:avLst>" + adjustments + "</a:avLst></a:prstGeom>";
}

/// A free-form geometry of one closed path in a space of `w` by `h`.
std::string Custom(const std::string& steps, const std::string& w = "2", const std::string& h = "2") {
  return "<a:custGeom><a:avLst/><a:gdLst/><a:rect l=\"l\" t=\"t\" r=\"r\" b=\"b\"/><a:pathLst><a:path w=\"" +
         w + "\" h=\"" + h + "\">" + steps + "</a:path></a:pathLst></a:custGeom>";
}

std::string Point(const char* x, const char* y) {
  return std::string("<a:pt x=\"") + x + "\" y=\"" + y + "\"/>";
}

/// The theme of every document here: blue, green and black.
constexpr char kThemeColours[] =
    "<a:dk1><a:srgbClr val=\"000000\"/></a:dk1><a:accent1><a:srgbClr val=\"0000FF\"/></a:accent1>"
    "<a:accent2><a:srgbClr val=\"00FF00\"/></a:accent2>";

/// `themeFormats` are the theme's fill, line and effect styles; none where empty.
std::string RenderedPage(const std::string& shape, const char* name, const std::string& themeFormats = "") {
  GapWatch watch;
  const std::string docx = build::DocxBuilder()
                               .ThemeColors(kThemeColours)
                               .ThemeFormats(themeFormats)
                               .Paragraph(build::RawInline(shape), "Text beside a shape.")
                               .Bytes();
  const std::string path = ConvertTaggedToFile(docx, name);
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  return path;
}

/// What is drawn in the shape's frame, eight cells across and five down.
std::string FrameSeen(const std::string& shape) {
  return ColourGrid(RenderedPage(shape, "geometry.pdf"), {kLeft, kTop, kWidth, kHeight, 8, 5});
}

/// Whether a grid seen matches one expected, where a '?' expected marks a cell that the outline
/// crosses, which may show either side or a shade between.
testing::AssertionResult Matches(const std::string& seen, const std::string& expected) {
  bool same = seen.size() == expected.size();
  for (size_t i = 0; same && i < seen.size(); ++i) same = expected[i] == '?' || seen[i] == expected[i];
  if (same) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "seen\n" << seen << "expected\n" << expected;
}

constexpr char kWhole[] = "rrrrrrrr\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\n";
constexpr char kOval[] = "w?rrrr?w\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\nw?rrrr?w\n";

TEST(EngineShapeGeometry, PresetsAreDrawnInTheirOutlineWithTheirAdjustValues) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* name;
    std::string geometry;
    const char* seen;
  } cases[] = {
      {"rectangle", Preset("rect"), kWhole},
      {"ellipse", Preset("ellipse"), kOval},
      // The largest corner radius, half the shorter side, makes the ends half circles.
      {"rounded, fully", Preset("roundRect", "<a:gd name=\"adj\" fmla=\"val 50000\"/>"),
       "wrrrrrrw\nrrrrrrrr\nrrrrrrrr\nrrrrrrrr\nwrrrrrrw\n"},
      {"triangle", Preset("triangle"), "www?wwww\nwwwrrwww\nwwrrrrww\nwrrrrrrw\nrrrrrrr?\n"},
      {"diamond", Preset("diamond"), "wwwrrwww\nw?rrrr?w\nrrrrrrrr\nw?rrrr?w\nwwwrrwww\n"},
      {"right arrow", Preset("rightArrow"), "wwwwww?w\nrrrrrrrw\nrrrrrrrr\nrrrrrrrw\nwwwwww?w\n"},
      {"left arrow", Preset("leftArrow"), "w?wwwwww\nwrrrrrrr\nrrrrrrrr\nwrrrrrrr\nw?wwwwww\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    EXPECT_TRUE(Matches(FrameSeen(DrawingShape(shape.geometry)), shape.seen));
  }
}

TEST(EngineShapeGeometry, ThemeColoursPaintTheShape) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string noLine = "<a:ln><a:noFill/></a:ln>";
  const struct {
    const char* name;
    std::string shape;
    const char* seen;
  } cases[] = {
      {"stated fill",
       DrawingShape(Preset("rect"), "<a:solidFill><a:schemeClr val=\"accent1\"/></a:solidFill>" + noLine),
       "bbbb\n"},
      {"the style's fill",
       DrawingShape(
           Preset("rect"), noLine, "",
           "<wps:style><a:lnRef idx=\"0\"><a:schemeClr val=\"accent1\"/></a:lnRef><a:fillRef idx=\"1\">"
           "<a:schemeClr val=\"accent2\"/></a:fillRef></wps:style>"),
       "gggg\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(ColourGrid(RenderedPage(shape.shape, "theme.pdf"), {kLeft, kTop, kWidth, kHeight, 4, 1}),
              shape.seen);
  }
}

TEST(EngineShapeGeometry, FreeFormPathsAreDrawnAsTheirPaths) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string corner = "<a:moveTo>" + Point("0", "0") + "</a:moveTo><a:lnTo>" + Point("2", "0") +
                             "</a:lnTo><a:lnTo>" + Point("0", "2") + "</a:lnTo><a:close/>";
  const std::string bump = "<a:moveTo>" + Point("0", "2") + "</a:moveTo><a:quadBezTo>" + Point("1", "-2") +
                           Point("2", "2") + "</a:quadBezTo><a:close/>";
  const std::string circle =
      "<a:moveTo>" + Point("2", "1") +
      "</a:moveTo><a:arcTo wR=\"1\" hR=\"1\" stAng=\"0\" swAng=\"21600000\"/><a:close/>";
  const struct {
    const char* name;
    std::string shape;
    const char* seen;
  } cases[] = {
      {"lines", DrawingShape(Custom(corner)), "rrrrrrrw\nrrrrr?ww\nrrrrwwww\nrr?wwwww\nrwwwwwww\n"},
      {"lines, mirrored", DrawingShape(Custom(corner), kRedFill, " flipH=\"1\""),
       "wrrrrrrr\nww?rrrrr\nwwwwrrrr\nwwwww?rr\nwwwwwwwr\n"},
      {"quadratic curve", DrawingShape(Custom(bump)), "wwwrrwww\nwwrrrrww\nwrrrrrrw\nwrrrrrrw\nrrrrrrrr\n"},
      {"arc, a full turn", DrawingShape(Custom(circle)), kOval},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    EXPECT_TRUE(Matches(FrameSeen(shape.shape), shape.seen));
  }
}

/// A group of a red rectangle on the left and a blue ellipse on the right, in a child space of
/// 2000 by 1000 that the group's frame scales.
std::string Group() {
  const auto member = [](const char* x, const char* preset, const char* colour) {
    return std::string("<wps:wsp><wps:cNvSpPr/><wps:spPr><a:xfrm><a:off x=\"") + x +
           "\" y=\"0\"/><a:ext cx=\"1000\" cy=\"1000\"/></a:xfrm><a:prstGeom prst=\"" + preset +
           "\"><a:avLst/></a:prstGeom><a:solidFill><a:srgbClr val=\"" + colour +
           "\"/></a:solidFill><a:ln><a:noFill/></a:ln></wps:spPr><wps:bodyPr/></wps:wsp>";
  };
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"4\" allowOverlap=\"1\">"
         "<wp:positionH relativeFrom=\"page\"><wp:posOffset>914400</wp:posOffset></wp:positionH>"
         "<wp:positionV relativeFrom=\"page\"><wp:posOffset>2743200</wp:posOffset></wp:positionV>"
         "<wp:extent cx=\"1828800\" cy=\"914400\"/><wp:wrapNone/><wp:docPr id=\"62\" name=\"Group\"/>"
         "<a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\">"
         "<wpg:wgp><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" "
         "cy=\"914400\"/><a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"2000\" "
         "cy=\"1000\"/></a:xfrm></wpg:grpSpPr>" +
         member("0", "rect", "FF0000") + member("1000", "ellipse", "0000FF") +
         "</wpg:wgp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

TEST(EngineShapeGeometry, GroupMembersAreDrawnInTheirOwnGeometryAndPaint) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  EXPECT_TRUE(Matches(FrameSeen(Group()), "rrrrwbbw\nrrrrbbbb\nrrrrbbbb\nrrrrbbbb\nrrrrwbbw\n"));
}

/// A bent connector from the frame's top left corner to its bottom right one, 2 points wide.
std::string Connector(const std::string& ends) {
  return DrawingShape(
      Preset("bentConnector3"),
      "<a:ln w=\"25400\"><a:solidFill><a:srgbClr val=\"FF0000\"/></a:solidFill>" + ends + "</a:ln>");
}

/// What stands 8 points back from each end of the connector, seen down a strip across the line
/// a point a cell: "line" where only the 2-point line crosses it, "head" where a large head
/// (5 points to each side at its base, 10 long) does.
struct EndsSeen {
  std::string start, end;
};

std::string Thickness(const std::string& strip) {
  constexpr long kWiderThanTheLine = 4;
  if (strip.empty()) return "not rendered";
  return std::count(strip.begin(), strip.end(), 'r') > kWiderThanTheLine ? "head" : "line";
}

EndsSeen ConnectorEndsSeen(const std::string& shape) {
  const std::string path = RenderedPage(shape, "connector.pdf");
  constexpr double kBack = 8, kReach = 8;
  constexpr int kCells = 16;
  return {Thickness(ColourGrid(path, {kLeft + kBack, kTop - kReach, 1, 2 * kReach, 1, kCells})),
          Thickness(
              ColourGrid(path, {kLeft + kWidth - kBack, kTop + kHeight - kReach, 1, 2 * kReach, 1, kCells}))};
}

TEST(EngineShapeGeometry, ConnectorsCarryTheArrowHeadsTheirLineAsks) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* name;
    std::string ends;
    const char* start;
    const char* end;
  } cases[] = {
      {"no heads", "", "line", "line"},
      {"a head at the end", "<a:tailEnd type=\"triangle\" w=\"lg\" len=\"lg\"/>", "line", "head"},
      {"a head at the start", "<a:headEnd type=\"triangle\" w=\"lg\" len=\"lg\"/>", "head", "line"},
  };
  for (const auto& connector : cases) {
    SCOPED_TRACE(connector.name);
    const EndsSeen seen = ConnectorEndsSeen(Connector(connector.ends));
    EXPECT_EQ(seen.start, connector.start);
    EXPECT_EQ(seen.end, connector.end);
  }
}

/// The same red frame as a VML rectangle with the given shadow element.
std::string VmlShape(const std::string& children) {
  return "<w:r><w:pict><v:rect id=\"box\" fillcolor=\"red\" stroked=\"f\" "
         "style=\"position:absolute;margin-left:72pt;margin-top:216pt;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;width:144pt;height:72pt;z-index:2\">" +
         children + "</v:rect></w:pict></w:r>";
}

TEST(EngineShapeGeometry, AnOuterShadowFallsAsItsDistanceAndDirectionAsk) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Each falls 7 points right of and below the frame: 10 points at 45 degrees, or an offset.
  const struct {
    const char* name;
    std::string shape;
    const char* below;
  } cases[] = {
      {"DrawingML",
       DrawingShape(Preset("rect"), std::string(kRedFill) +
                                        "<a:effectLst><a:outerShdw dist=\"127000\" dir=\"2700000\">"
                                        "<a:srgbClr val=\"0000FF\"/></a:outerShdw></a:effectLst>"),
       "wbbbb\n"},
      {"VML", VmlShape("<v:shadow on=\"t\" color=\"blue\" offset=\"7pt,7pt\"/>"), "wbbbb\n"},
      {"VML, shadow off", VmlShape("<v:shadow on=\"f\" color=\"blue\" offset=\"7pt,7pt\"/>"), "wwwww\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    const std::string path = RenderedPage(shape.shape, "shadow.pdf");
    // Below the frame the shadow shows from 7 points in to 7 points past its right edge.
    EXPECT_EQ(ColourGrid(path, {kLeft - 24, kTop + kHeight + 4, 180, 2, 5, 1}), shape.below);
    // Inside the frame the shape covers its shadow.
    EXPECT_EQ(ColourGrid(path, {kLeft, kTop + kHeight / 2, kWidth, 2, 4, 1}), "rrrr\n");
  }
}

/// A floating VML element placed against the page; a line, curve or polyline places itself by
/// its points.
std::string VmlElement(const std::string& element, const std::string& attributes,
                       const std::string& children = "", const std::string& before = "") {
  return "<w:r><w:pict>" + before + "<v:" + element +
         " id=\"drawn\" style=\"position:absolute;mso-position-horizontal-relative:page;"
         "mso-position-vertical-relative:page;z-index:2\" " +
         attributes + ">" + children + "</v:" + element + "></w:pict></w:r>";
}

/// A red VML line 3 points wide between two points of the page.
std::string VmlLine(const char* from, const char* to, const std::string& children = "") {
  return VmlElement(
      "line", std::string("from=\"") + from + "\" to=\"" + to + "\" strokecolor=\"red\" strokeweight=\"3pt\"",
      children);
}

/// A red v:shape without an outline in the frame every shape here stands in.
std::string VmlFramedShape(const std::string& attributes, const std::string& before = "") {
  return "<w:r><w:pict>" + before +
         "<v:shape id=\"drawn\" style=\"position:absolute;margin-left:72pt;margin-top:216pt;"
         "mso-position-horizontal-relative:page;mso-position-vertical-relative:page;width:144pt;"
         "height:72pt;z-index:2\" fillcolor=\"red\" stroked=\"f\" " +
         attributes + "/></w:pict></w:r>";
}

/// Where red starts walking across the page at `y`, -1 when nothing red is met.
int RedStartAcross(const std::string& path, int y) {
  for (const ColourSpan& span : ColourSpansAcross(path, y))
    if (span.colour == 'r') return span.start;
  return -1;
}

TEST(EngineShapeGeometry, VmlLinesRunBetweenTheirPoints) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Where each line crosses the heights 18 and 54 points below the frame's top.
  const struct {
    const char* name;
    const char* from;
    const char* to;
    int upper, lower;
  } cases[] = {
      {"falling to the right", "72pt,216pt", "216pt,288pt", 108, 180},
      {"rising to the right", "72pt,288pt", "216pt,216pt", 180, 108},
      {"upright", "100pt,216pt", "100pt,288pt", 100, 100},
  };
  for (const auto& line : cases) {
    SCOPED_TRACE(line.name);
    const std::string path = RenderedPage(VmlLine(line.from, line.to), "line.pdf");
    EXPECT_NEAR(RedStartAcross(path, kTop + 18), line.upper - 2, 2);
    EXPECT_NEAR(RedStartAcross(path, kTop + 54), line.lower - 2, 2);
  }
}

TEST(EngineShapeGeometry, VmlLinesCarryTheArrowHeadsTheirStrokeAsks) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // A level line along the frame's middle, 144 points long; a large head is 10 points wide.
  const std::string head = "<v:stroke endarrow=\"block\" endarrowwidth=\"wide\" endarrowlength=\"long\"/>";
  const std::string path = RenderedPage(VmlLine("72pt,252pt", "216pt,252pt", head), "arrow.pdf");
  const auto thickness = [&](double x) { return Thickness(ColourGrid(path, {x, kTop + 28, 1, 16, 1, 16})); };
  EXPECT_EQ(thickness(kLeft + 8), "line");
  EXPECT_EQ(thickness(kLeft + kWidth - 8), "head");
}

TEST(EngineShapeGeometry, VmlPathsAndPolylinesAreDrawnAsTheirOutline) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  constexpr char kCorner[] = "rrrrrrrw\nrrrrr?ww\nrrrrwwww\nrr?wwwww\nrwwwwwww\n";
  const struct {
    const char* name;
    std::string shape;
    const char* seen;
  } cases[] = {
      {"own path", VmlFramedShape("coordsize=\"2,2\" path=\"m0,0l2,0,0,2xe\""), kCorner},
      {"lines from where the path starts", VmlFramedShape("coordsize=\"2,2\" path=\"l2,0,0,2xe\""), kCorner},
      {"relative steps", VmlFramedShape("coordsize=\"2,2\" path=\"m0,0r2,0,-2,2xe\""), kCorner},
      {"the shape type's path, values left empty",
       VmlFramedShape("type=\"#corner\"",
                      "<v:shapetype id=\"corner\" coordsize=\"2,2\" path=\"m,l2,,,2xe\"/>"),
       kCorner},
      {"a path moved by its origin",
       VmlFramedShape("coordorigin=\"1,0\" coordsize=\"2,2\" path=\"m1,0l3,0,1,2xe\""), kCorner},
      {"a formula the engine does not evaluate", VmlFramedShape("coordsize=\"2,2\" path=\"m@0,0l2,0,0,2xe\""),
       kWhole},
      {"polyline",
       VmlElement("polyline", "points=\"72pt,216pt,216pt,216pt,72pt,288pt\" fillcolor=\"red\" stroked=\"f\""),
       kCorner},
      {"curve",
       VmlElement("curve",
                  "from=\"72pt,288pt\" control1=\"72pt,216pt\" control2=\"216pt,216pt\" "
                  "to=\"216pt,288pt\" fillcolor=\"red\" stroked=\"f\""),
       "wwwwwwww\nww?rr?ww\nwrrrrrrw\nrrrrrrrr\nrrrrrrrr\n"},
      {"a full turn, clockwise", VmlFramedShape("coordsize=\"2,2\" path=\"wr0,0,2,2,2,1,2,1xe\""), kOval},
  };
  for (const auto& drawn : cases) {
    SCOPED_TRACE(drawn.name);
    EXPECT_TRUE(Matches(FrameSeen(drawn.shape), drawn.seen));
  }
}

TEST(EngineShapeGeometry, VmlOutlinesOutOfBoundsAreDrawnWithinThePage) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  std::string manyPoints;
  for (int i = 0; i < 20000; ++i)
    manyPoints += std::to_string(72 + i % 144) + "pt," + std::to_string(216 + i % 72) + "pt,";
  const struct {
    const char* name;
    std::string shape;
  } cases[] = {
      {"huge numbers",
       VmlFramedShape("coordsize=\"1,1\" path=\"m0,0l999999999999999999999999999,0,0,1e400xe\"")},
      {"numbers that are none", VmlLine("nan,inf", "-inf,1e999999pt")},
      {"no size to count in", VmlFramedShape("coordsize=\"0,0\" path=\"m0,0l1,0,1,1xe\"")},
      {"thousands of corners", VmlElement("polyline", "points=\"" + manyPoints + "\" strokecolor=\"red\"")},
  };
  for (const auto& drawn : cases) {
    SCOPED_TRACE(drawn.name);
    const std::string path = RenderedPage(drawn.shape, "bounds.pdf");
    EXPECT_FALSE(ColourGrid(path, {0, 0, 600, 700, 4, 4}).empty());
  }
}

/// A DrawingML gradient fill of the given stops, running along `angle` (60000ths of a degree).
std::string DrawingGradient(const std::string& stops, const std::string& angle = "0") {
  return "<a:gradFill><a:gsLst>" + stops + "</a:gsLst><a:lin ang=\"" + angle +
         "\" scaled=\"0\"/></a:gradFill><a:ln><a:noFill/></a:ln>";
}

std::string Stop(const char* position, const char* colour) {
  return std::string("<a:gs pos=\"") + position + "\"><a:srgbClr val=\"" + colour + "\"/></a:gs>";
}

TEST(EngineShapeGeometry, GradientFillsChangeColourAlongTheirStops) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const std::string redToBlue = Stop("0", "FF0000") + Stop("100000", "0000FF");
  // Eight cells across the frame's middle, or five down its centre.
  const GridBox across{kLeft, kTop + kHeight / 2, kWidth, 2, 8, 1};
  const GridBox down{kLeft + kWidth / 2, kTop, 2, kHeight, 1, 5};
  const struct {
    const char* name;
    std::string shape;
    GridBox box;
    const char* seen;
  } cases[] = {
      {"left to right", DrawingShape(Preset("rect"), DrawingGradient(redToBlue)), across, "rrr??bbb\n"},
      {"top to bottom", DrawingShape(Preset("rect"), DrawingGradient(redToBlue, "5400000")), down,
       "r\nr\n?\nb\nb\n"},
      {"no way stated: down the shape",
       DrawingShape(Preset("rect"), "<a:gradFill><a:gsLst>" + redToBlue + "</a:gsLst></a:gradFill>"), down,
       "r\nr\n?\nb\nb\n"},
      {"three stops, listed out of order",
       DrawingShape(Preset("rect"), DrawingGradient(Stop("50000", "0000FF") + Stop("0", "FF0000") +
                                                    Stop("100000", "FF0000"))),
       across, "rrbbbbrr\n"},
      {"in the shape's outline",
       DrawingShape(Preset("ellipse"), DrawingGradient(redToBlue, "5400000")),
       {kLeft, kTop + 4, kWidth, 2, 8, 1},
       "wwrrrrww\n"},
      {"VML, down from the fill colour",
       VmlShape("<v:fill type=\"gradient\" color2=\"blue\" focus=\"100%\"/>"), down, "r\nr\n?\nb\nb\n"},
      {"VML, turned a quarter clockwise",
       VmlShape("<v:fill type=\"gradient\" color2=\"blue\" angle=\"-90\" focus=\"100%\"/>"), across,
       "bbb??rrr\n"},
      {"VML, the second colour in the middle",
       VmlShape("<v:fill type=\"gradient\" color2=\"blue\" focus=\"50%\"/>"),
       {kLeft + kWidth / 2, kTop, 2, kHeight, 1, 9},
       "r\nr\n?\nb\nb\nb\n?\nr\nr\n"},
      // Nothing to paint with: the shape shows only where it stands.
      {"no stops", DrawingShape(Preset("rect"), DrawingGradient("")), across, "wwwwwwww\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(ColourGrid(RenderedPage(shape.shape, "gradient.pdf"), shape.box), shape.seen);
  }
}

std::string StopWithAlpha(const char* position, const char* colour, const char* alpha) {
  return std::string("<a:gs pos=\"") + position + "\"><a:srgbClr val=\"" + colour + "\"><a:alpha val=\"" +
         alpha + "\"/></a:srgbClr></a:gs>";
}

TEST(EngineShapeGeometry, GradientFillsFadeAsTheirStopsOpacitiesAsk) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Red throughout, opaque at the start and clear at the end: the page shows through more and
  // more, where one opacity for the whole fill would leave every cell the same pink.
  const std::string fading = StopWithAlpha("0", "FF0000", "100000") + StopWithAlpha("100000", "FF0000", "0");
  const struct {
    const char* name;
    std::string shape;
    GridBox box;
    const char* seen;
  } cases[] = {
      {"DrawingML, left to right",
       DrawingShape(Preset("rect"), DrawingGradient(fading)),
       {kLeft, kTop + kHeight / 2, kWidth, 2, 8, 1},
       "rrr????w\n"},
      {"VML, down from the fill colour to a clear second colour",
       VmlShape("<v:fill type=\"gradient\" color2=\"red\" o:opacity2=\"0\" focus=\"100%\"/>"),
       {kLeft + kWidth / 2, kTop, 2, kHeight, 1, 5},
       "r\nr\n?\n?\nw\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(ColourGrid(RenderedPage(shape.shape, "fading.pdf"), shape.box), shape.seen);
  }
}

TEST(EngineShapeGeometry, WhereNoSoftMaskMayBeDrawnAFadingGradientIsBlendedWithThePaper) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // PDF/A-1b allows no soft mask; the fill still fades to the white of the page, opaque.
  constexpr int32_t kPdfA1b = 2;
  engine::EngineOptions options = TaggedOptions();
  options.conformance = kPdfA1b;
  options.pdfA = 1;
  const std::string fading = StopWithAlpha("0", "FF0000", "100000") + StopWithAlpha("100000", "FF0000", "0");
  const std::string docx =
      build::DocxBuilder()
          .Paragraph(build::RawInline(DrawingShape(Preset("rect"), DrawingGradient(fading))))
          .Bytes();
  const Conversion conversion = Convert(docx, options);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "fading-pdfa1.pdf");
  EXPECT_EQ(ColourGrid(path, {kLeft, kTop + kHeight / 2, kWidth, 2, 8, 1}), "rrr????w\n");
  const CommandResult masks = Python(path,
                                     "states = pdf.pages[0].Resources.get('/ExtGState', {})\n"
                                     "print(sum('/SMask' in state for state in states.values()))");
  EXPECT_EQ(masks.output, "0\n");
}

/// A DrawingML gradient from red at its focus to blue at the edges, spreading in `path`'s shape
/// from the rectangle `focus` (a:fillToRect's attributes).
std::string PathGradient(const std::string& path, const std::string& focus) {
  return "<a:gradFill><a:gsLst>" + Stop("0", "FF0000") + Stop("100000", "0000FF") +
         "</a:gsLst><a:path path=\"" + path + "\"><a:fillToRect " + focus +
         "/></a:path></a:gradFill><a:ln><a:noFill/></a:ln>";
}

TEST(EngineShapeGeometry, GradientsThatSpreadOutwardsStartAtTheirFocus) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  constexpr char kCentre[] = "l=\"50000\" t=\"50000\" r=\"50000\" b=\"50000\"";
  const GridBox downTheMiddle{kLeft + kWidth / 2, kTop, 2, kHeight, 1, 4};
  const GridBox downTheLeft{kLeft + 8, kTop, 2, kHeight, 1, 5};
  const GridBox acrossTheMiddle{kLeft, kTop + kHeight / 2, kWidth, 2, 8, 1};
  const struct {
    const char* name;
    std::string shape;
    GridBox box;
    const char* seen;
  } cases[] = {
      // Rings as wide as the frame reach its top and bottom edges as soon as its sides.
      {"rectangles from the centre, down", DrawingShape(Preset("rect"), PathGradient("rect", kCentre)),
       downTheMiddle, "b\nr\nr\nb\n"},
      {"rectangles from the centre, across", DrawingShape(Preset("rect"), PathGradient("rect", kCentre)),
       acrossTheMiddle, "bbrrrrbb\n"},
      // Circles reach the corners, so the top and bottom edges stay near the centre's colour.
      {"circles from the centre", DrawingShape(Preset("rect"), PathGradient("circle", kCentre)),
       downTheMiddle, "r\nr\nr\nr\n"},
      {"circles from the top left corner",
       DrawingShape(Preset("rect"), PathGradient("circle", "r=\"100000\" b=\"100000\"")),
       {kLeft, kTop, kWidth, kHeight, 4, 2},
       "rr?b\nr?bb\n"},
      {"VML, rectangles from the focus in the middle",
       VmlShape("<v:fill type=\"gradientRadial\" color2=\"blue\" focus=\"100%\" focusposition=\".5,.5\"/>"),
       downTheMiddle, "b\nr\nr\nb\n"},
      {"VML, rectangles from the top left corner where no focus is stated",
       VmlShape("<v:fill type=\"gradientRadial\" color2=\"blue\" focus=\"100%\"/>"), downTheLeft,
       "r\nr\n?\nb\nb\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    EXPECT_EQ(ColourGrid(RenderedPage(shape.shape, "spreading.pdf"), shape.box), shape.seen);
  }
}

/// Theme styles in the placeholder colour: the second fill a gradient from it to red, the second
/// line 10 points wide, the second effect a shadow 10 points to the right.
constexpr char kThemeStyles[] =
    "<a:fillStyleLst><a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:gradFill><a:gsLst>"
    "<a:gs pos=\"0\"><a:schemeClr val=\"phClr\"/></a:gs><a:gs pos=\"100000\"><a:srgbClr "
    "val=\"FF0000\"/></a:gs>"
    "</a:gsLst><a:lin ang=\"0\"/></a:gradFill></a:fillStyleLst>"
    "<a:lnStyleLst><a:ln w=\"6350\"/><a:ln w=\"127000\"><a:solidFill><a:schemeClr "
    "val=\"phClr\"/></a:solidFill>"
    "</a:ln></a:lnStyleLst>"
    "<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst>"
    "<a:outerShdw dist=\"127000\" dir=\"0\"><a:schemeClr val=\"phClr\"/></a:outerShdw></a:effectLst>"
    "</a:effectStyle></a:effectStyleLst>";

/// A shape's style: its line, fill and effect references, each an index and a colour.
std::string ShapeStyle(const char* line, const char* fill, const char* effect) {
  const auto reference = [](const char* name, const char* indexAndColour) {
    return std::string("<a:") + name + " idx=\"" + indexAndColour + "</a:" + name + ">";
  };
  return "<wps:style>" + reference("lnRef", line) + reference("fillRef", fill) +
         reference("effectRef", effect) + "<a:fontRef idx=\"minor\"/></wps:style>";
}

TEST(EngineShapeGeometry, StyleReferencesTakeTheThemesStylesInTheirColour) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  constexpr char kNone[] = "0\"><a:schemeClr val=\"accent1\"/>";
  constexpr char kSecondInBlue[] = "2\"><a:schemeClr val=\"accent1\"/>";
  constexpr char kSecondInGreen[] = "2\"><a:schemeClr val=\"accent2\"/>";
  constexpr char kFirstInRed[] = "1\"><a:srgbClr val=\"FF0000\"/>";
  const GridBox acrossAndBeyond{kLeft, kTop + kHeight / 2, kWidth + 16, 2, 10, 1};
  const struct {
    const char* name;
    std::string style;
    const char* seen;
  } cases[] = {
      {"a fill style: a gradient from the reference's blue", ShapeStyle(kNone, kSecondInBlue, kNone),
       "bbbb?rrrrw\n"},
      {"an effect style: a shadow to the right in the reference's blue",
       ShapeStyle(kNone, kFirstInRed, kSecondInBlue), "rrrrrrrrrb\n"},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    const std::string path =
        RenderedPage(DrawingShape(Preset("rect"), "", "", shape.style), "styled.pdf", kThemeStyles);
    EXPECT_EQ(ColourGrid(path, acrossAndBeyond), shape.seen);
  }
  // The wide line: about 10 points of green across the frame's top edge.
  const std::string path =
      RenderedPage(DrawingShape(Preset("rect"), "", "", ShapeStyle(kSecondInGreen, kNone, kNone)),
                   "styled.pdf", kThemeStyles);
  const std::vector<ColourSpan> spans = ColourSpansDown(path, static_cast<int>(kLeft + kWidth / 2));
  const auto green =
      std::find_if(spans.begin(), spans.end(), [](const ColourSpan& s) { return s.colour == 'g'; });
  ASSERT_NE(green, spans.end());
  EXPECT_NEAR(green->start, kTop - 5, 1);
  EXPECT_NEAR(green->length, 10, 1);
}

/// A red rectangle with the given effects.
std::string WithEffects(const std::string& effects) {
  return DrawingShape(Preset("rect"), std::string(kRedFill) + "<a:effectLst>" + effects + "</a:effectLst>");
}

TEST(EngineShapeGeometry, AnInnerShadowFallsInsideTheShapesEdges) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // 10 points straight down: a band along the top edge, inside the frame.
  const std::string path = RenderedPage(
      WithEffects("<a:innerShdw dist=\"127000\" dir=\"5400000\"><a:srgbClr val=\"0000FF\"/></a:innerShdw>"),
      "inner.pdf");
  const std::vector<ColourSpan> spans = ColourSpansDown(path, static_cast<int>(kLeft + kWidth / 2));
  const auto blue =
      std::find_if(spans.begin(), spans.end(), [](const ColourSpan& s) { return s.colour == 'b'; });
  ASSERT_NE(blue, spans.end());
  EXPECT_NEAR(blue->start, kTop, 1);
  EXPECT_NEAR(blue->length, 10, 1);
  ASSERT_NE(blue + 1, spans.end());
  EXPECT_EQ((blue + 1)->colour, 'r');
  EXPECT_NEAR((blue + 1)->length, kHeight - 10, 2);
  // Nothing of it shows beyond the edges, across the shape's middle either.
  EXPECT_EQ(ColourGrid(path, {kLeft - 16, kTop + kHeight / 2, kWidth + 32, 2, 10, 1}), "wrrrrrrrrw\n");
}

TEST(EngineShapeGeometry, ABlurredShadowFadesOverItsBlurRadius) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // Each falls 10 points down; a blurred one fades over 12 points about its sharp edge.
  const auto shadow = [](const char* blur) {
    return WithEffects(std::string("<a:outerShdw dist=\"127000\" dir=\"5400000\" blurRad=\"") + blur +
                       "\"><a:srgbClr val=\"0000FF\"/></a:outerShdw>");
  };
  const int x = static_cast<int>(kLeft + kWidth / 2);
  const auto below = [&](const std::string& pdf, double points) {
    return ColourGrid(pdf, {static_cast<double>(x), kTop + kHeight + points, 1, 1, 1, 1});
  };
  const std::string sharp = RenderedPage(shadow("0"), "sharp.pdf");
  EXPECT_EQ(below(sharp, 8) + below(sharp, 13) + below(sharp, 20), "b\nw\nw\n");
  const std::string blurred = RenderedPage(shadow("152400"), "blurred.pdf");
  EXPECT_EQ(below(blurred, 2), "b\n");
  EXPECT_EQ(below(blurred, 13), "?\n");
  EXPECT_EQ(below(blurred, 20), "w\n");
}

}  // namespace
}  // namespace engine_test
