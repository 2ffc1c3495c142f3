// Headers, footers and watermarks stand in the section as the page tagging made them: the rework
// does not walk them (their paragraphs are not the body's), and a watermark is pictured whole.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

TEST(PaginationElements, AWatermarkIsGroupedWholeAndTheBodyKeepsItsParagraphs) {
  const std::string docx = build::DocxBuilder()
                               .Paragraph("First body paragraph.")
                               .Paragraph("Second body paragraph.")
                               .Header(build::VmlShape("PowerPlusWaterMarkObject1", "DRAFT"))
                               .Footer("Page footer")
                               .Bytes();
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(docx), "");
  // The watermark's group takes the role of a figure, as the watermark itself does.
  EXPECT_EQ(document.Tree(),
            "Document\n"
            "  Sect\n"
            "    Div\n      \" \"\n"
            "    P\n      \"First body paragraph.\"\n"
            "    P\n      \"Second body paragraph.\"\n"
            "    Figure\n"
            "      Figure\n"
            "        \"\"\n"
            "    Div\n      \"Page footer\"\n");
}

}  // namespace
}  // namespace rework_structure
