#include <gtest/gtest.h>

#include <cstdlib>

#include "standins/layout/fonts/font_resolver.h"
#include "standins/layout/fonts/symbol_characters.h"
#include "standins/layout/paragraphs/paragraph_builder.h"
#include "tests/standins/layout/support/paragraph_builder.h"

namespace {

using namespace standins::layout;

std::string FileOf(const ResolvedFace& face) {
  return face.face == nullptr ? std::string() : face.face->Path().substr(face.face->Path().rfind('/') + 1);
}

TEST(Fonts, DocumentFamiliesResolveToTheirMetricCompatibleFaces) {
  struct Case {
    std::u16string family;
    bool bold;
    bool italic;
    std::string file;
  };
  const std::vector<Case> cases = {
      {u"Calibri", false, false, "Carlito-Regular.ttf"},
      {u"Calibri", true, false, "Carlito-Bold.ttf"},
      {u"Cambria", false, true, "Caladea-Italic.ttf"},
      {u"Arial", false, false, "LiberationSans-Regular.ttf"},
      {u"Helvetica", true, true, "LiberationSans-BoldItalic.ttf"},
      {u"Times New Roman", false, false, "LiberationSerif-Regular.ttf"},
      {u"Courier New", false, false, "LiberationMono-Regular.ttf"},
      // No metric-compatible face is installed: the nearest in width, not fontconfig's wider serif.
      {u"Georgia", false, false, "LiberationSerif-Regular.ttf"},
      {u"Garamond", true, false, "LiberationSerif-Bold.ttf"},
  };
  for (const Case& c : cases) {
    const ResolvedFace face = FontResolver::Shared().Primary(FontRequest{c.family, c.bold, c.italic});
    EXPECT_EQ(FileOf(face), c.file);
    EXPECT_FALSE(face.syntheticBold);
  }
}

TEST(Fonts, CharacterMissingFromTheFaceFallsBackToOneThatHasIt) {
  const FontRequest request{u"Arial", false, false};
  FontResolver& fonts = FontResolver::Shared();
  EXPECT_EQ(fonts.ForCharacter(request, U'A').face, fonts.Primary(request).face);
  // Greek is in the face itself; Armenian is not, and comes from a face that has it.
  EXPECT_EQ(fonts.ForCharacter(request, U'\u03A9').face, fonts.Primary(request).face);
  const ResolvedFace armenian = fonts.ForCharacter(request, U'\u0531');
  ASSERT_NE(armenian.face, nullptr);
  EXPECT_NE(armenian.face, fonts.Primary(request).face);
  EXPECT_TRUE(armenian.face->HasGlyph(U'\u0531'));
}

// Run in a process of its own, where no other resolver holds fontconfig: the first resolver's end
// finishes fontconfig, and the next one starts it again.
TEST(Fonts, AResolverMadeAfterFontconfigWasFinishedFindsTheSameFaces) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto resolveTwice = [] {
    const auto faceOfAFreshResolver = [] {
      FontResolver fonts;
      return FileOf(fonts.Primary(FontRequest{u"Calibri", false, false}));
    };
    const std::string first = faceOfAFreshResolver();
    const std::string second = faceOfAFreshResolver();
    std::exit(first == "Carlito-Regular.ttf" && second == first ? 0 : 1);
  };
  EXPECT_EXIT(resolveTwice(), ::testing::ExitedWithCode(0), "");
}

TEST(Fonts, ParagraphSplitsRunsWhereTheFontChangesAndKeepsAllText) {
  layout_test::ParagraphBuilder paragraph;
  paragraph.Text(u"Ab \u0531\u0532 cd \u4E2D");
  const ParagraphLayout layout = LayOutParagraph(paragraph.Build(), 400, FontResolver::Shared());
  ASSERT_EQ(layout.lines.size(), 1u);
  std::u16string text;
  std::vector<std::string> files;
  for (const GlyphRun& run : layout.lines[0].runs) {
    text += run.content.Text();
    files.push_back(run.face->Path());
    EXPECT_EQ(run.content.GlyphCount(), run.content.ClusterCount());
  }
  // No installed face has the CJK character: it stays, as the primary face's missing glyph.
  EXPECT_EQ(text, u"Ab \u0531\u0532 cd \u4E2D");
  ASSERT_GE(files.size(), 3u);
  EXPECT_NE(files[0], files[1]);
  EXPECT_EQ(files[0], files[2]);
}

TEST(Fonts, LineHeightFollowsTheFaceMetrics) {
  // Calibri at 11 points sets single lines 2500/2048 of its size apart.
  layout_test::ParagraphBuilder paragraph(0, layout_test::Style(u"Calibri", 11));
  paragraph.Text(u"Line");
  const ParagraphLayout layout = LayOutParagraph(paragraph.Build(), 400, FontResolver::Shared());
  EXPECT_NEAR(layout.lines[0].height, 11.0 * 2500 / 2048, 0.01);
}

}  // namespace

TEST(Fonts, SymbolFontBulletsBecomeTheirUnicodeCharacters) {
  struct Case {
    std::u16string family;
    std::u16string stored;
    std::u16string shown;
  };
  const std::vector<Case> cases = {
      {u"Symbol", u"\uF0B7", u"\u2022"},
      {u"Wingdings", u"\uF0A7\uF0D8\uF0FC", u"\u25AA\u27A2\u2713"},
      {u"SYMBOL", u"\uF0B7a", u"\u2022\u03B1"},
      // Another family keeps its private-use characters, and plain text stays as it is.
      {u"Calibri", u"\uF0B7", u"\uF0B7"},
      {u"Symbol", u"1.", u"1."},
  };
  for (const Case& c : cases) EXPECT_EQ(UnicodeOfSymbolText(c.family, c.stored), c.shown);
}
