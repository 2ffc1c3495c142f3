// The looks of shapes as their DrawingML or VML states them: fill, outline, effects, rotation
// and the margins of their text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../support/word_fixture.h"
#include "standins/document/package/zip_archive.h"

namespace word_test {
namespace {

using standins::document::build::RawInline;

/// A floating DrawingML text box with the given shape properties and body properties.
std::string DrawnTextBox(const std::string& shapeProperties,
                         const std::string& bodyProperties = "<wps:bodyPr/>") {
  // Distances are in EMU, 914400 to the inch: the box lies one inch from the page's left and top
  // edges and measures 144 by 36 points. Both arguments are raw XML put in where the format
  // expects them, shape properties before the text and body properties after it.
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
         "relativeFrom=\"page\">"
         "<wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"page\">"
         "<wp:posOffset>914400</wp:posOffset></wp:positionV><wp:extent cx=\"1828800\" cy=\"457200\"/>"
         "<wp:wrapNone/><wp:docPr id=\"7\" name=\"Text Box 7\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr "
         "txBox=\"1\"/>" +
         shapeProperties +
         "<wps:txbx><w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p></w:txbxContent></wps:txbx>" +
         bodyProperties + "</wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

/// A floating VML text box with the given attributes.
std::string VmlTextBox(const std::string& attributes, const std::string& inset = "") {
  // The attributes land inside the v:rect tag. An empty inset leaves the attribute out altogether,
  // so that the default margins apply. The rotation of 30 degrees is fixed and is checked by the
  // rotation test.
  return "<w:r><w:pict><v:rect id=\"box\" style=\"position:absolute;width:100pt;height:50pt;rotation:30\" " +
         attributes + "><v:textbox" + (inset.empty() ? "" : " inset=\"" + inset + "\"") +
         "><w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p></w:txbxContent></v:textbox></v:rect></"
         "w:pict></w:r>";
}

class ShapeLooksTest : public WordTest {
 protected:
  // Opens a new document around the shape and keeps it in the member, which callers use to save or
  // close it. Each call replaces that member, so close the previous document first. The count is
  // checked with EXPECT because ASSERT can't be used in a function that returns a value.
  word::Shape OnlyShape(const std::string& xml) {
    DocxBuilder builder;
    builder.Paragraph("anchor", RawInline(xml));
    document = Open(builder);
    EXPECT_EQ(document.Shapes().Count(), 1);
    return document.Shapes().Item(1);
  }
  word::Document document;
};

// A shape's XML with what its fill and line should read. Visibility is -1 for yes and 0 for no,
// and weights are in points.
struct FillCase {
  const char* name;
  std::string xml;
  int32_t fillVisible;
  word::MsoFillType fillType;
  int32_t fillRgb;  ///< Word's order: red in the low byte
  double fillTransparency;
  int32_t lineVisible;
  double lineWeight;
  int32_t lineDash;
  int32_t lineRgb;
};

TEST_F(ShapeLooksTest, FillAndLineComeFromTheShapesElement) {
  // An invisible fill or line still answers with defaults: solid white, and a black line of 0.75
  // points with dash style 1. In the second case an alpha of 25000 is 25% opaque, so transparency
  // is 0.75; a width of 25400 EMU is 2 points; and FF8000 turns into 0x0080FF, as Word keeps red
  // in the low byte.
  const FillCase cases[] = {
      {"no properties: no fill, no line", DrawnTextBox(""), 0, word::MsoFillType::Solid, 0xFFFFFF, 0.0, 0,
       0.75, 1, 0},
      {"solid fill with alpha, dashed line",
       DrawnTextBox("<wps:spPr><a:solidFill><a:srgbClr val=\"FF8000\"><a:alpha val=\"25000\"/></a:srgbClr>"
                    "</a:solidFill><a:ln w=\"25400\"><a:solidFill><a:srgbClr val=\"0000FF\"/></a:solidFill>"
                    "<a:prstDash val=\"dash\"/></a:ln></wps:spPr>"),
       -1, word::MsoFillType::Solid, 0x0080FF, 0.75, -1, 2.0, 4, 0xFF0000},
      {"no fill stated, line switched off",
       DrawnTextBox("<wps:spPr><a:noFill/><a:ln><a:noFill/></a:ln></wps:spPr>"), 0, word::MsoFillType::Solid,
       0xFFFFFF, 0.0, 0, 0.75, 1, 0},
      {"gradient", DrawnTextBox("<wps:spPr><a:gradFill/></wps:spPr>"), -1, word::MsoFillType::Gradient,
       0xFFFFFF, 0.0, 0, 0.75, 1, 0},
      {"VML colours and no stroke", VmlTextBox("fillcolor=\"#336699\" stroked=\"f\""), -1,
       word::MsoFillType::Solid, 0x996633, 0.0, 0, 0.75, 1, 0},
      {"VML without fill, thick stroke", VmlTextBox("filled=\"f\" strokecolor=\"red\" strokeweight=\"3pt\""),
       0, word::MsoFillType::Solid, 0xFFFFFF, 0.0, -1, 3.0, 1, 0x0000FF},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    const word::Shape shape = OnlyShape(c.xml);
    const word::FillFormat fill = shape.Fill();
    EXPECT_EQ(fill.Visible(), c.fillVisible);
    EXPECT_EQ(fill.Type(), c.fillType);
    EXPECT_EQ(fill.ForeColor().RGB(), c.fillRgb);
    EXPECT_DOUBLE_EQ(fill.Transparency(), c.fillTransparency);
    const word::LineFormat line = shape.Line();
    EXPECT_EQ(line.Visible(), c.lineVisible);
    EXPECT_DOUBLE_EQ(line.Weight(), c.lineWeight);
    EXPECT_EQ(line.DashStyle(), c.lineDash);
    EXPECT_EQ(line.ForeColor().RGB(), c.lineRgb);
    // The next pass puts another document into the same member, so this one is closed here without
    // saving.
    document.Close(word::WdSaveOptions::DoNotSave);
  }
}

TEST_F(ShapeLooksTest, EffectsAndRotationAreReadAndAPlainShapeHasNone) {
  const word::Shape plain = OnlyShape(DrawnTextBox(""));
  EXPECT_EQ(plain.Shadow().Visible(), 0);
  EXPECT_EQ(plain.ThreeD().Visible(), 0);
  EXPECT_EQ(plain.Reflection().Type(), 0);
  EXPECT_EQ(plain.Glow().Radius(), 0.0);
  EXPECT_EQ(plain.SoftEdge().Radius(), 0.0);
  EXPECT_EQ(plain.Rotation(), 0.0);
  document.Close(word::WdSaveOptions::DoNotSave);

  // Angles are in 60000ths of a degree, so 5400000 is 90. Radii are in EMU: 63500 is 5 points and
  // 127000 is 10.
  const word::Shape decorated = OnlyShape(DrawnTextBox(
      "<wps:spPr><a:xfrm rot=\"5400000\"/><a:effectLst><a:glow rad=\"63500\"/><a:outerShdw/><a:reflection/>"
      "<a:softEdge rad=\"127000\"/></a:effectLst><a:sp3d extrusionH=\"76200\"/></wps:spPr>"));
  EXPECT_EQ(decorated.Shadow().Visible(), -1);
  EXPECT_EQ(decorated.ThreeD().Visible(), -1);
  // The reflection element states no details, so the test asks only for some type other than none.
  EXPECT_NE(decorated.Reflection().Type(), 0);
  EXPECT_DOUBLE_EQ(decorated.Glow().Radius(), 5.0);
  EXPECT_DOUBLE_EQ(decorated.SoftEdge().Radius(), 10.0);
  EXPECT_DOUBLE_EQ(decorated.Rotation(), 90.0);
  document.Close(word::WdSaveOptions::DoNotSave);

  // VML gives its rotation in the style, in plain degrees and not in 60000ths.
  EXPECT_DOUBLE_EQ(OnlyShape(VmlTextBox("")).Rotation(), 30.0);
}

TEST_F(ShapeLooksTest, TextMarginsAreTheFilesOrWordsDefaultsOnBothFaces) {
  const word::Shape stated =
      OnlyShape(DrawnTextBox("", "<wps:bodyPr lIns=\"0\" tIns=\"12700\" rIns=\"25400\" bIns=\"38100\"/>"));
  // A stated zero must stay zero and not be taken for an absent value, which would read 7.2.
  EXPECT_EQ(stated.TextFrame().MarginLeft(), 0.0);
  EXPECT_DOUBLE_EQ(stated.TextFrame().MarginTop(), 1.0);
  // Left and top are read through TextFrame, right and bottom through TextFrame2, so both faces
  // must draw on the same margins.
  EXPECT_DOUBLE_EQ(stated.TextFrame2().MarginRight(), 2.0);
  EXPECT_DOUBLE_EQ(stated.TextFrame2().MarginBottom(), 3.0);
  document.Close(word::WdSaveOptions::DoNotSave);

  const word::Shape unstated = OnlyShape(DrawnTextBox(""));
  // The defaults are a tenth of an inch at the sides and a twentieth at the top: 7.2 and 3.6
  // points.
  EXPECT_DOUBLE_EQ(unstated.TextFrame().MarginLeft(), 7.2);
  EXPECT_DOUBLE_EQ(unstated.TextFrame().MarginTop(), 3.6);
  document.Close(word::WdSaveOptions::DoNotSave);

  // An inset lists left, top, right and bottom, and each may have its own unit: 0.1in is 7.2
  // points.
  const word::Shape vml = OnlyShape(VmlTextBox("", "1pt,0.1in,3pt,4pt"));
  EXPECT_DOUBLE_EQ(vml.TextFrame().MarginLeft(), 1.0);
  EXPECT_DOUBLE_EQ(vml.TextFrame().MarginTop(), 7.2);
  EXPECT_DOUBLE_EQ(vml.TextFrame().MarginBottom(), 4.0);
}

/// The main part of `document` as a save writes it.
std::string SavedBody(const word::Document& document) {
  TemporaryFile copy("");
  document.SaveAs2(copy.WindowsPath());
  std::ifstream file(copy.Path(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  // If the archive has no main part the result is an empty string, so a check for text that should
  // be there fails instead of crashing.
  return standins::document::ZipArchive(bytes).Read("word/document.xml").value_or("");
}

TEST_F(ShapeLooksTest, AThemeColouredFillKeepsItsThemeColourUntilAColourIsGiven) {
  using ::testing::HasSubstr;
  using ::testing::Not;
  const word::FillFormat fill = OnlyShape(DrawnTextBox("<wps:spPr><a:solidFill><a:schemeClr val=\"accent1\">"
                                                       "<a:lumMod val=\"50000\"/></a:schemeClr></a:solidFill>"
                                                       "</wps:spPr>"))
                                    .Fill();
  // A transparency of 0.25 is stored as its opposite, an alpha of 75000. It joins the theme
  // colour's other adjustments and must not turn the colour into a fixed one.
  fill.SetTransparency(0.25);
  EXPECT_THAT(SavedBody(document),
              HasSubstr("<a:solidFill><a:schemeClr val=\"accent1\"><a:lumMod val=\"50000\"/>"
                        "<a:alpha val=\"75000\"/></a:schemeClr></a:solidFill>"));
  // The new colour replaces the theme colour along with its lumMod, which would otherwise darken
  // it, but the alpha set before stays. 0x0000FF is red here and is written as FF0000.
  fill.ForeColor().SetRGB(0x0000FF);
  const std::string given = SavedBody(document);
  EXPECT_THAT(given,
              HasSubstr("<a:solidFill><a:srgbClr val=\"FF0000\"><a:alpha val=\"75000\"/></a:srgbClr>"));
  EXPECT_THAT(given, Not(HasSubstr("lumMod")));
}

TEST_F(ShapeLooksTest, AnInvisibleOutlineIsWrittenIntoTheShapeAndSurvivesSaving) {
  for (const std::string& xml : {DrawnTextBox(""), VmlTextBox("stroked=\"f\"")}) {
    const word::LineFormat line = OnlyShape(xml).Line();
    // The rest proves something only if the outline starts out invisible, hence ASSERT.
    ASSERT_EQ(line.Visible(), 0);
    line.SetVisible(-1);
    // Full transparency and visibility are separate: the line stays visible at 1.0, and both
    // values must reach the file.
    line.SetTransparency(1.0);
    EXPECT_EQ(line.Visible(), -1);
    EXPECT_DOUBLE_EQ(line.Transparency(), 1.0);
    EXPECT_FALSE(document.Saved());
    // Transparency runs from 0 to 1. The refused 1.5 must leave the earlier value alone, as the
    // reopened copy still reads 1.0.
    EXPECT_THROW(line.SetTransparency(1.5), com::Error);
    TemporaryFile copy("");
    document.SaveAs2(copy.WindowsPath());
    document.Close();
    const word::Document reopened = application.Documents().Open(copy.WindowsPath());
    EXPECT_EQ(reopened.Shapes().Item(1).Line().Visible(), -1);
    // The value has been written to the file and read back, so a small rounding difference is
    // allowed.
    EXPECT_NEAR(reopened.Shapes().Item(1).Line().Transparency(), 1.0, 1e-6);
    reopened.Close();
  }
}

}  // namespace
}  // namespace word_test
