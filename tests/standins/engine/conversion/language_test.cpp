// Words in another language than their paragraph's say so on a Span of their own, so that a
// reader speaks them in their language.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/testing/tag_tree_dump.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

build::Fragment In(const std::string& language, const std::string& text) {
  return build::Run(text, "<w:lang w:val=\"" + language + "\"/>");
}

std::string LanguageTree(const std::string& docx, const engine::EngineOptions& options) {
  GapWatch watch;
  const Conversion conversion = Convert(docx, options);
  EXPECT_EQ(conversion.status, engine::kConvertSucceeded);
  if (conversion.status != engine::kConvertSucceeded) return {};
  standins::engine::testing::DumpOptions dump;
  dump.languages = true;
  std::string tree = standins::engine::testing::DumpTagTree(conversion.document, dump);
  SaveAndClose(conversion.document, "languages.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
  return tree;
}

TEST(EngineLanguages, WordsInAnotherLanguageThanTheirParagraphsGetASpanWithTheirLanguage) {
  const std::string docx =
      build::DocxBuilder()
          .Paragraph(In("en-US", "The meeting opens at nine."))
          // A stretch goes on across a line break, and ends where its language does.
          .Paragraph(In("en-US", "Mostly English with "), In("fr-FR", "un"), build::LineBreak(),
                     In("fr-FR", "mot"), In("en-US", " and more."))
          // In a French paragraph the English word is the foreign one.
          .Paragraph(In("fr-FR", "La séance "), In("en-US", "opens"), In("fr-FR", " à neuf heures précises."))
          // Two languages side by side are two spans; text in no language is none.
          .Paragraph(In("en-US", "Say the words "), In("de-DE", "Wort"), In("fr-FR", "mot"),
                     In("x-none", " code"))
          .Bytes();
  const std::string expected =
      "Sect\n"
      "  P \"The meeting opens at nine.\"\n"
      "  P \"Mostly English with  and more.\"\n"
      "    Span \"unmot\" [lang: fr-FR]\n"
      "  P \"La séance  à neuf heures précises.\" [lang: fr-FR]\n"
      "    Span \"opens\" [lang: en-US]\n"
      "  P \"Say the words  code\"\n"
      "    Span \"Wort\" [lang: de-DE]\n"
      "    Span \"mot\" [lang: fr-FR]\n";
  EXPECT_EQ(LanguageTree(docx, TaggedOptions()), expected);
  EXPECT_EQ(LanguageTree(docx, DynamicViewOptions()), expected);
}

}  // namespace
}  // namespace engine_test
