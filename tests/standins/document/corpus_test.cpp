// Every real document of the shared corpus opens with sane text; every damaged one opens or is
// refused with a one-line reason.
#include <gtest/gtest.h>

#include <filesystem>

#include "standins/document/model/document.h"
#include "standins/document/package/package_error.h"
#include "tests/support/shared_folder.h"

namespace standins::document {
namespace {

namespace fs = std::filesystem;

// Opens the .docx files of a shared folder and checks the stories they yield. FilesIn gathers the
// files, ExpectConsistent compares a story's lookups with a running sum, and StoryTexts flattens a
// document so that two can be compared. The sound files must open, and keep their text through a
// save and reopen. The damaged ones may instead be refused with a PackageError. Where the folder
// is missing or holds no .docx, FilesIn returns an empty list and the tests skip.
std::vector<fs::path> FilesIn(const std::string& folder) {
  std::vector<fs::path> files;
  const fs::path path = fs::path(VLMX_SHARED_DIR) / "corpus" / folder;
  if (!fs::is_directory(path)) return files;
  for (const auto& entry : fs::directory_iterator(path)) {
    if (entry.path().extension() == ".docx") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

/// The story's length agrees with its paragraphs and its text.
void ExpectConsistent(const Story& story) {
  // Holds the start expected of the next paragraph: lengths 4 and 3 give starts 0 and 4 and a
  // story length of 7.
  int32_t sum = 0;
  for (int32_t i = 0; i < story.ParagraphCount(); ++i) {
    const Paragraph* paragraph = story.ParagraphAt(i);
    ASSERT_EQ(story.IndexOf(*paragraph), i);
    ASSERT_EQ(story.StartOf(*paragraph), sum);
    ASSERT_EQ(story.Locate(sum).paragraph, paragraph);
    sum += paragraph->Length();
  }
  EXPECT_EQ(story.Length(), sum);
  // Text may have more units than the story has positions: a cell mark takes one position but is
  // written as two characters.
  EXPECT_GE(static_cast<int32_t>(story.Text().size()), story.Length());
}

TEST(Corpus, EverySoundDocumentOpensWithItsText) {
  const auto files = FilesIn("documents");
  if (files.empty()) GTEST_SKIP() << test_support::kSharedFolderMissing;
  // The count is exact, so adding or removing a corpus document means changing it here.
  EXPECT_EQ(files.size(), 50u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::unique_ptr<Document> document;
    ASSERT_NO_THROW(document = Document::OpenFile(file));
    ASSERT_GE(document->Main().ParagraphCount(), 1);
    ExpectConsistent(document->Main());
    for (const auto& story : document->HeadersFooters()) ExpectConsistent(*story);
    for (Story* story :
         {document->Footnotes(), document->Endnotes(), document->Comments(), document->TextBoxes()}) {
      if (story) {
        ExpectConsistent(*story);
      }
    }
    // An empty document still has its one paragraph mark, hence a length of 1.
    if (file.filename() != "mammoth-empty.docx") {
      EXPECT_GT(document->Main().Length(), 1);
    }
    EXPECT_FALSE(document->Sections().empty());
  }
}

/// The texts of every story, in a fixed order.
std::vector<std::u16string> StoryTexts(const Document& document) {
  std::vector<std::u16string> texts{document.Main().Text()};
  for (const auto& story : document.HeadersFooters()) texts.push_back(story->Text());
  for (Story* story :
       {document.Footnotes(), document.Endnotes(), document.Comments(), document.TextBoxes()}) {
    // A missing story still takes its slot, so later stories line up when two lists are compared.
    texts.push_back(story ? story->Text() : u"");
  }
  return texts;
}

TEST(Corpus, ASavedCopyReopensWithTheSameText) {
  const auto files = FilesIn("documents");
  if (files.empty()) GTEST_SKIP() << test_support::kSharedFolderMissing;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const auto document = Document::OpenFile(file);
    std::unique_ptr<Document> reopened;
    ASSERT_NO_THROW(reopened = Document::Open(document->SaveToBytes()));
    EXPECT_EQ(StoryTexts(*reopened), StoryTexts(*document));
    EXPECT_EQ(reopened->Sections().size(), document->Sections().size());
    EXPECT_EQ(reopened->ShapeList().size(), document->ShapeList().size());
  }
}

TEST(Corpus, EveryDamagedFileOpensOrIsRefusedInOneLine) {
  const auto files = FilesIn("hostile");
  if (files.empty()) GTEST_SKIP() << test_support::kSharedFolderMissing;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    // Only PackageError counts as a refusal; an exception of another type escapes and fails the
    // test.
    try {
      const auto document = Document::OpenFile(file);
      ExpectConsistent(document->Main());
      EXPECT_EQ(Document::Open(document->SaveToBytes())->Main().Text(), document->Main().Text());
    } catch (const PackageError& error) {
      const std::string reason = error.what();
      EXPECT_FALSE(reason.empty());
      EXPECT_EQ(reason.find('\n'), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace standins::document
