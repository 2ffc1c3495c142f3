// The tag tree that the engine writes, compared as a readable dump.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/piece.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

TEST(EngineTagTree, HeadingsParagraphsAndEmptyParagraphsEachGetOneElement) {
  GapWatch watch;
  const std::string docx = build::DocxBuilder()
                               .Heading(1, "Title")
                               .Paragraph("Body with ", build::Bold("bold"), " text")
                               .Paragraph()
                               .Heading(2, "Part")
                               .Bytes();
  const Conversion conversion = Convert(docx, TaggedOptions());
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  EXPECT_EQ(TagTree(conversion.document),
            "Sect\n"
            "  H1 \"Title\"\n"
            "  P \"Body with bold text\"\n"
            "  P \" \"\n"
            "  H2 \"Part\"\n");
  SaveAndClose(conversion.document, "headings.pdf");
  EXPECT_TRUE(watch.gaps.empty()) << watch.gaps.front();
}

}  // namespace
}  // namespace engine_test
