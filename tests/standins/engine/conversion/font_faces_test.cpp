// Text is drawn in the face its run asks for: a style written into the face name, the weight
// asked for in CJK text, and symbol-font codes as the characters they stand for.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// A paragraph of one run in `font`, with more run properties and the run's content.
std::string Drawn(const std::string& font, const std::string& properties, const std::string& content) {
  const std::string run = "<w:r><w:rPr><w:rFonts w:ascii=\"" + font + "\" w:hAnsi=\"" + font +
                          "\" w:eastAsia=\"" + font + "\"/>" + properties + "</w:rPr>" + content + "</w:r>";
  return ConvertTaggedToFile(build::DocxBuilder().Paragraph(build::RawInline(run)).Bytes(), "faces.pdf");
}

/// The base names of the embedded text fonts drawn (not the engine's own Type 3 marks), less
/// their subset tags, one a line.
std::string FontsOf(const std::string& path) {
  return Run("pdffonts " + path + " | tail -n +3 | grep -v 'Type 3' | awk '{print $1}' | sed 's/^[A-Z]*+//'")
      .output;
}

std::string TextOf(const std::string& path) { return Run("pdftotext -enc UTF-8 " + path + " -").output; }

TEST(EngineFontFaces, AStyleInTheFaceNameIsTheFacesStyle) {
  const struct {
    const char* font;
    const char* drawn;
  } cases[] = {
      {"Calibri,Italic", "Carlito-Italic\n"},
      {"Calibri,BoldItalic", "Carlito-BoldItalic\n"},
      {"Calibri,Bold", "Carlito-Bold\n"},
      {"Calibri", "Carlito\n"},
  };
  for (const auto& face : cases) {
    SCOPED_TRACE(face.font);
    EXPECT_EQ(FontsOf(Drawn(face.font, "", "<w:t>Styled by name</w:t>")), face.drawn);
  }
}

// A family that is not installed is drawn by a face of the kind the font table declares for it:
// by its PANOSE number, which is the more precise, else by what its name tells, else by its class
// and pitch.
TEST(EngineFontFaces, AMissingFamilyIsDrawnByOneOfTheKindItsFontTableDeclares) {
  const struct {
    const char* name;
    std::string declaration;
    const char* kind;  // a word of the drawn face's name
    const char* family = "Ledgerline Text";
  } cases[] = {
      {"a serif by its PANOSE number, whatever its class",
       "<w:panose1 w:val=\"02040502050405020303\"/><w:family w:val=\"swiss\"/>", "Serif"},
      {"a sans by its PANOSE number, whatever its class",
       "<w:panose1 w:val=\"020B0604020202020204\"/><w:family w:val=\"roman\"/>", "Sans"},
      {"a serif by its class", "<w:family w:val=\"roman\"/>", "Serif"},
      {"a fixed-pitch face by its class and pitch", "<w:family w:val=\"modern\"/><w:pitch w:val=\"fixed\"/>",
       "Mono"},
      {"a monospaced face by its PANOSE proportion", "<w:panose1 w:val=\"02070309020205020404\"/>", "Mono"},
      {"a name that tells its kind, whatever its class", "<w:family w:val=\"swiss\"/>", "Serif",
       "Ledgerline Roman"},
  };
  for (const auto& font : cases) {
    SCOPED_TRACE(font.name);
    const std::string family = font.family;
    const std::string run = "<w:r><w:rPr><w:rFonts w:ascii=\"" + family + "\" w:hAnsi=\"" + family +
                            "\"/></w:rPr><w:t>Declared kind</w:t></w:r>";
    const std::string docx =
        build::DocxBuilder()
            .FontTable("<w:font w:name=\"" + family + "\">" + font.declaration + "</w:font>")
            .Paragraph(build::RawInline(run))
            .Bytes();
    const std::string drawn = FontsOf(ConvertTaggedToFile(docx, "declared-kind.pdf"));
    EXPECT_NE(drawn.find(font.kind), std::string::npos) << drawn;
    if (std::string(font.kind) == "Sans") {
      EXPECT_EQ(drawn.find("Mono"), std::string::npos) << drawn;
    }
  }
}

TEST(EngineFontFaces, CjkTextIsDrawnInTheWeightAsked) {
  const std::string regular = FontsOf(Drawn("SimSun", "", "<w:t>\xE4\xB8\xAD\xE6\x96\x87</w:t>"));
  const std::string bold = FontsOf(Drawn("SimSun", "<w:b/>", "<w:t>\xE4\xB8\xAD\xE6\x96\x87</w:t>"));
  EXPECT_EQ(regular.find("Bold"), std::string::npos) << regular;
  EXPECT_NE(bold, regular);
}

TEST(EngineFontFaces, SymbolFontCodesBecomeTheirCharacters) {
  const struct {
    const char* name;
    const char* font;
    std::string content;
    const char* text;
  } cases[] = {
      {"a Symbol bullet in the private area", "Symbol", "<w:t>\xEF\x82\xB7</w:t>", "\xE2\x80\xA2"},
      {"Symbol letters typed as Latin", "Symbol", "<w:t>abp</w:t>", "\xCE\xB1\xCE\xB2\xCF\x80"},
      {"a Wingdings check mark as a symbol", "Calibri", "<w:sym w:font=\"Wingdings\" w:char=\"F0FC\"/>",
       "\xE2\x9C\x93"},
      {"a Symbol arrow as a symbol", "Calibri", "<w:sym w:font=\"Symbol\" w:char=\"F0AE\"/>", "\xE2\x86\x92"},
  };
  for (const auto& symbol : cases) {
    SCOPED_TRACE(symbol.name);
    EXPECT_EQ(TextOf(Drawn(symbol.font, "", symbol.content)).substr(0, std::string(symbol.text).size()),
              symbol.text);
  }
}

}  // namespace
}  // namespace engine_test
