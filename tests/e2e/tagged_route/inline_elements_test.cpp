// Words that the marking pass marks become inline elements of their paragraph on the plain route.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "module/include/last_error.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

// The style's only formatting is a colour, so no underline or strike sets the word apart. The id
// Keyword ties three places together: this definition, the CharacterStyled call and the role map
// entry checked at the end of the test.
constexpr char kEmphasisStyle[] =
    "<w:style w:type=\"character\" w:customStyle=\"1\" w:styleId=\"Keyword\"><w:name w:val=\"Keyword\"/>"
    "<w:rPr><w:color w:val=\"C00000\"/></w:rPr></w:style>";

/// An EQ field as Word writes one: a code and no result, as what it shows is drawn from the code.
build::Fragment EquationField(const std::string& code) {
  // There is no separate mark between begin and end, which is what leaves the field without a
  // result. The code becomes XML text, so it is escaped, and xml:space keeps its leading and
  // trailing blanks.
  return build::RawInline(
      "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText xml:space=\"preserve\">" +
      build::Escaped(code) + "</w:instrText></w:r><w:r><w:fldChar w:fldCharType=\"end\"/></w:r>");
}

TEST(InlineElements, MarkedWordsBecomeElementsHoldingExactlyThoseWords) {
  TaggedRoute route;
  const std::string docx =
      build::DocxBuilder()
          .Style(kEmphasisStyle)
          .Paragraph("Plain ", build::Underlined("under"), " text ", build::Superscript("sup"), " more ",
                     build::Run("struck", "<w:strike/>"), " and ",
                     build::CharacterStyled("Keyword", "styled"), " end.")
          .Paragraph("Ruby ", EquationField(" EQ \\* jc2 \\o\\ad(\\s\\up 9(yomi),kanji) "), " after.")
          .Bytes();
  ASSERT_EQ(route.Convert(docx, {.dynamicView = false}), vlmx::last_error::Success);
  // The blanks around each marked word must stay in the paragraph's own text, as in " text "
  // between two Spans. For the ruby field, the raised argument yomi becomes RT and the base kanji
  // becomes RB, in the order in which the code names them.
  EXPECT_EQ(ElementsAndTexts(route.Pdf()),
            "Document\n"
            "  Sect\n"
            "    P (block)\n"
            "      \"Plain \"\n"
            "      Span (inline)\n"
            "        \"under\"\n"
            "      \" text \"\n"
            "      Span (inline)\n"
            "        \"sup\"\n"
            "      \" more \"\n"
            "      Span (inline)\n"
            "        \"struck\"\n"
            "      \" and \"\n"
            "      Span (inline)\n"
            "        \"styled\"\n"
            "      \" end.\"\n"
            "    P (block)\n"
            "      \"Ruby \"\n"
            "      Ruby (inline)\n"
            "        RT\n"
            "          \"yomi\"\n"
            "        RB\n"
            "          \"kanji\"\n"
            "      \" after.\"\n");
  // The skip stands here and not at the top so that the comparison of the tree has already run by
  // this point.
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  // The tree shows the same Span for all four decorated words; the role map has an entry for each
  // kind. get gives None for a type without an entry, as expected for the ruby types, which are
  // standard ones.
  EXPECT_EQ(
      Python(route.Pdf(),
             "roles = pdf.Root.StructTreeRoot.RoleMap\n"
             "for t in ['/Underline', '/Superscript', '/Strikeout', '/Keyword', '/RT', '/RB', '/Ruby']:\n"
             "  print(t, roles.get(t))\n")
          .output,
      "/Underline /Span\n/Superscript /Span\n/Strikeout /Span\n/Keyword /Span\n/RT None\n/RB None\n"
      "/Ruby None\n");
}

}  // namespace
}  // namespace tagged_route
