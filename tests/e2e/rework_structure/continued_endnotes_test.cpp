// An endnote that runs on over later pages stays one note: the part on each later page joins the
// note's first paragraph, the elements the engine made for it there leave the tree, and the next
// note keeps its own number.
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

struct LongNote {
  int words;
  int lastPage;  // the page on which the note's text ends
};

class ContinuedEndnotes : public ::testing::TestWithParam<LongNote> {};

TEST_P(ContinuedEndnotes, ANoteOverSeveralPagesStaysOneNoteAndTheNextKeepsItsNumber) {
  build::DocxBuilder builder;
  for (int i = 0; i < 15; ++i) builder.Paragraph("Filler " + std::to_string(i + 1));
  builder.Paragraph("See the note", build::Endnote(NumberedWords("endword", GetParam().words)),
                    " and another", build::Endnote("The second note."));
  ConvertedDocument document;
  // A later part that used up a note number would ask Word for a note it does not have.
  ASSERT_EQ(document.Convert(builder.Bytes()), "");
  const std::string page = std::to_string(GetParam().lastPage);
  ASSERT_NE(test_support::RunShell("pdftotext -f " + page + " -l " + page + " " + document.Pdf() +
                                   " - | grep -c endword")
                .output,
            "0\n")
      << "the first note runs on to page " << page;
  // The tree names notes by their standard type and identifier.
  const std::string tree = document.Tree();
  EXPECT_EQ(Count(tree, "    Note <"), 2u) << tree;
  EXPECT_EQ(Count(tree, "\n        Span\n          \"endword"), static_cast<size_t>(GetParam().lastPage - 1))
      << "one span for the part on each later page\n"
      << tree;
  const size_t secondNote = tree.rfind("    Note <");
  EXPECT_EQ(tree.find("endword", secondNote), std::string::npos) << tree;
  EXPECT_NE(tree.find("The second note.", secondNote), std::string::npos) << tree;
}

INSTANTIATE_TEST_SUITE_P(Pages, ContinuedEndnotes,
                         ::testing::Values(LongNote{400, 2}, LongNote{700, 3}, LongNote{1300, 5}),
                         [](const auto& info) { return "To" + std::to_string(info.param.lastPage); });

TEST(ContinuedEndnotes, ALaterParagraphOfANoteThatRunsOnKeepsItsPlaceInTheNote) {
  build::DocxBuilder builder;
  for (int i = 0; i < 15; ++i) builder.Paragraph("Filler " + std::to_string(i + 1));
  builder.Paragraph(
      "See the note",
      build::EndnoteParagraphs({"The opening words.", NumberedWords("endword", 700), "The closing words."}),
      " and another", build::Endnote("The second note."));
  ConvertedDocument document;
  ASSERT_EQ(document.Convert(builder.Bytes()), "");
  const std::string tree = document.Tree();
  EXPECT_EQ(Count(tree, "    Note <"), 2u) << tree;
  // The note's text in reading order, every part of it in its first element.
  const size_t opening = tree.find("The opening words.");
  const size_t first = tree.find("endword0 ");
  const size_t middle = tree.find("endword400 ");
  const size_t closing = tree.find("The closing words.");
  const size_t secondNote = tree.rfind("    Note <");
  ASSERT_NE(closing, std::string::npos) << tree;
  EXPECT_TRUE(opening < first && first < middle && middle < closing && closing < secondNote) << tree;
  EXPECT_EQ(Count(tree.substr(0, secondNote), "\n      P\n"), 1u) << "one paragraph element for the note\n"
                                                                  << tree;
}

}  // namespace
}  // namespace rework_structure
