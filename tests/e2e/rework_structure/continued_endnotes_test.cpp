// An endnote that runs on to the next page stays one note: the part on the later page joins the
// note's first paragraph, and the element the engine made for it there leaves the tree.
#include <gtest/gtest.h>

#include <string>

#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/rework_structure/rework_run.h"
#include "tests/support/shell_run.h"

namespace rework_structure {
namespace {

namespace build = standins::document::build;

size_t Count(const std::string& text, const std::string& line) {
  size_t count = 0;
  for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

TEST(ContinuedEndnotes, AnEndnoteOverAPageBreakStaysOneNote) {
  build::DocxBuilder builder;
  for (int i = 0; i < 15; ++i) builder.Paragraph("Filler " + std::to_string(i + 1));
  builder.Paragraph("See the note", build::Endnote(NumberedWords("endword", 400)), " and another",
                    build::Endnote("The second note."));
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(builder.Bytes()), "");
  ASSERT_NE(test_support::RunShell("pdftotext -f 2 -l 2 " + document.Pdf() + " - | grep -c endword").output,
            "0\n")
      << "the first note runs on to the second page";
  // The tree names notes by their standard type and identifier.
  const std::string tree = document.Tree();
  EXPECT_EQ(Count(tree, "    Note <"), 2u) << tree;
  EXPECT_NE(tree.find("\n        Span\n          \"endword"), std::string::npos) << tree;
  // The second note keeps an element of its own, after the joined first one.
  EXPECT_NE(tree.find("The second note.", tree.rfind("    Note <")), std::string::npos) << tree;
}

}  // namespace
}  // namespace rework_structure
