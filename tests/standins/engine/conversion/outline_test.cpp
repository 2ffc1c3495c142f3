// Outline items, link annotations and comments, as another reader (pikepdf) finds them.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/engine/exports.h"
#include "platform/pdf/doc_model.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"
#include "standins/engine/host/engine_tables.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

TEST(EngineOutline, HeadingsNestByLevelAndJumpToTheirPage) {
  // The engine is started here because its tables are asked on the next line, before any
  // conversion has run.
  StartEngine();
  // Skipping returns from the test at once, so a library without this call counts as skipped, not
  // as failed.
  if (!standins::engine::Tables().Offers(pdf::DocModel::AddBookmarkChild))
    GTEST_SKIP() << "the library has no outline";
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  engine::EngineOptions options = TaggedOptions();
  options.bookmarkPlacement = engine::BookmarkPlacement::Headings;
  const std::string docx = build::DocxBuilder()
                               .Heading(1, "One")
                               .Heading(2, "One.a")
                               .Paragraph(build::PageBreak(), "text")
                               .Heading(1, "Two")
                               .Bytes();
  const Conversion conversion = Convert(docx, options);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "outline.pdf");
  // An outline item can hold its destination directly or inside a go-to action, so the script
  // accepts either. The first entry of the destination is the page, which is turned into its
  // index.
  const CommandResult outline =
      Python(path,
             "with pdf.open_outline() as o:\n"
             "  for item in o.root:\n"
             "    target = item.destination or item.action.D\n"
             "    print(item.title, pdf.pages.index(target[0]), [c.title for c in item.children])");
  ASSERT_EQ(outline.status, 0) << outline.output;
  // Page indexes count from zero. "One" is on page 0 with "One.a" as its child; the page break
  // puts "Two" on page 1, and its level closes the nesting under "One".
  EXPECT_EQ(outline.output, "One 0 ['One.a']\nTwo 1 []\n");
}

TEST(EngineOutline, LinksAndCommentsBecomeAnnotationsWithContents) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  engine::EngineOptions options = TaggedOptions();
  options.comments = 1;
  const std::string docx = build::DocxBuilder()
                               .Paragraph(build::Hyperlink("https://example.org/", "site"), " and ",
                                          build::Commented("Check this", "claim"))
                               .Bytes();
  const Conversion conversion = Convert(docx, options);
  ASSERT_EQ(conversion.status, engine::kConvertSucceeded);
  const std::string path = SaveAndClose(conversion.document, "annotations.pdf");
  // The get calls with defaults let a comment, which has no action, pass through the same print as
  // a link.
  const CommandResult annotations =
      Python(path,
             "for a in pdf.pages[0].Annots:\n"
             "  print(a.Subtype, a.Contents, a.get('/A', {}).get('/URI', ''), '/StructParent' in a)");
  ASSERT_EQ(annotations.status, 0) << annotations.output;
  // The two spaces before False enclose the comment's empty address. Only the link has a
  // StructParent, the key that ties an annotation to the structure tree, and the comment's
  // contents are its remark, not the word "claim" that it is attached to.
  EXPECT_EQ(annotations.output, "/Link site https://example.org/ True\n/Text Check this  False\n");
}

}  // namespace
}  // namespace engine_test
