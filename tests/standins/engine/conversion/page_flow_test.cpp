// How sections share pages: a continuous section goes on below the one before it, even with
// other margins, and starts a page of its own only where the paper changes.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "standins/document/builder/docx_builder.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

/// Three sections of one paragraph each; the second starts continuously, with `properties`.
std::string ThreeSections(const std::string& properties) {
  return build::DocxBuilder()
      .Paragraph("First section.")
      .SectionBreak()
      .Paragraph("Second section.")
      .SectionBreak("<w:type w:val=\"continuous\"/>" + properties)
      .Paragraph("Third section.")
      .Bytes();
}

/// The text of each page, pages divided by "|".
std::string PagesOf(const std::string& path) {
  std::string text = Run("pdftotext -layout " + path + " - | tr -s ' \\n' ' ' | sed 's/\\f/|/g'").output;
  while (!text.empty() && (text.back() == ' ' || text.back() == '|' || text.back() == '\n')) text.pop_back();
  return text;
}

TEST(EnginePageFlow, AContinuousSectionSharesThePageUnlessThePaperChanges) {
  const struct {
    const char* name;
    std::string properties;
    const char* pages;
  } cases[] = {
      {"same page setup", "", "First section. Second section. |Third section."},
      {"other margins",
       "<w:pgMar w:top=\"720\" w:right=\"2880\" w:bottom=\"720\" w:left=\"2880\" w:header=\"720\" "
       "w:footer=\"720\" w:gutter=\"0\"/>",
       "First section. Second section. |Third section."},
      {"landscape paper", "<w:pgSz w:w=\"15840\" w:h=\"12240\" w:orient=\"landscape\"/>",
       "First section. |Second section. |Third section."},
  };
  for (const auto& section : cases) {
    SCOPED_TRACE(section.name);
    EXPECT_EQ(PagesOf(ConvertTaggedToFile(ThreeSections(section.properties), "page-flow.pdf")),
              section.pages);
  }
}

}  // namespace
}  // namespace engine_test
