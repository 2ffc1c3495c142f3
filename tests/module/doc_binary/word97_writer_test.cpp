// Documents saved by the Word stand-in's Word 97-2003 writer, read back by the independent
// inspector and coloured by the patcher, which must count Word's paragraphs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "module/capture/doc_patch_error.h"
#include "platform/com/storage/structured_storage.h"
#include "platform/win/text.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_file.h"
#include "standins/document/word97/word97_reader.h"
#include "tests/module/doc_binary/doc_inspector.h"
#include "tests/module/doc_binary/patch_harness.h"

namespace {

using namespace doc_test;
namespace fs = std::filesystem;
namespace build = standins::document::build;
using standins::document::Document;

constexpr uint32_t kTextStart = 0x400;

class Word97Writer : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side apart; tests within one process
  // reuse the name.
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("vlmx-word97-" + std::to_string(::getpid()) + ".doc");
  }
  // Removing a file that does not exist is no error, which matters for the test whose save is
  // refused.
  void TearDown() override { fs::remove(path_); }

  /// Saves what the builder describes and returns the model that was saved.
  std::unique_ptr<Document> Save(const build::DocxBuilder& builder) {
    std::unique_ptr<Document> document = Document::Open(builder.Bytes());
    standins::document::word97::SaveWord97File(*document, path_);
    return document;
  }

  // The storage is opened exclusively and let go when root leaves scope, so the file can be
  // patched or opened again afterwards. The check is an EXPECT because a fatal ASSERT cannot be
  // used in a function that returns a value.
  DocInspector Inspect() const {
    com::Ptr<com::IStorage> root;
    EXPECT_EQ(com::StgOpenStorage(win::FromNativePath(path_.string()).c_str(), nullptr,
                                  com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, nullptr, 0, root.Out()),
              com::S_OK);
    return DocInspector(StreamBytes(*root, u"WordDocument"), StreamBytes(*root, u"1Table"));
  }

  fs::path path_;
};

/// The text of a story with each cell or row end as the single character 0x07.
std::u16string FileText(const standins::document::Story& story) {
  std::u16string text;
  for (int32_t i = 0; i < story.ParagraphCount(); ++i) {
    std::u16string paragraph = story.ParagraphAt(i)->Text();
    // A cell or row end is two characters in the model but one in the file, so the \r goes and the
    // \a stays: "a\r\a" becomes "a\a". Without this every position after a table would be too
    // high.
    if (paragraph.size() >= 2 && paragraph.substr(paragraph.size() - 2) == u"\r\a")
      paragraph.erase(paragraph.size() - 2, 1);
    text += paragraph;
  }
  return text;
}

TEST_F(Word97Writer, StoriesTextAndColouredRunsReadBack) {
  const auto document =
      Save(build::DocxBuilder()
               .Paragraph("Plain ", build::Run("red", "<w:color w:val=\"FF0000\"/>"), " end")
               .Table({{"a", "b"}, {"c", "d"}})
               .Paragraph("See", build::Footnote("a note")));
  const DocInspector doc = Inspect();
  EXPECT_EQ(U16(doc.Document(), 0), 0xA5EC);
  EXPECT_EQ(U16(doc.Document(), 0x0A) & 0x0300, 0x0200) << "1Table, not encrypted";
  const std::u16string main = FileText(document->Main());
  // Fatal on a mismatch, because the following checks use this count as a range of characters.
  ASSERT_EQ(doc.StoryCount(0), main.size());
  EXPECT_EQ(doc.Text(0, doc.StoryCount(0)), main);
  EXPECT_EQ(doc.StoryCount(1), FileText(*document->Footnotes()).size());
  // The footnote text follows the main text directly, so its range begins where the main story's
  // count ends.
  EXPECT_EQ(doc.Text(doc.StoryCount(0), doc.StoryCount(0) + doc.StoryCount(1)),
            FileText(*document->Footnotes()));

  // "Plain " takes characters 0 to 5, so red is 6 and its run must cover 0x400 + 12 up to, but not
  // including, 0x400 + 18.
  const uint32_t red = static_cast<uint32_t>(main.find(u"red"));
  // Without this flag the test would pass when no run starts at the coloured text, since the loop
  // would then check nothing.
  bool found = false;
  for (const CharRun& run : doc.Runs()) {
    if (run.fcStart != kTextStart + 2 * red) continue;
    found = true;
    EXPECT_EQ(run.fcEnd, kTextStart + 2 * (red + 3));
    EXPECT_EQ(run.Colour(), vlmx::PackColor(255, 0, 0));
  }
  EXPECT_TRUE(found) << "a run starts at the coloured text";
}

TEST_F(Word97Writer, PatcherCountsTheParagraphsWordCounts) {
  struct Case {
    const char* name;
    build::DocxBuilder builder;
  };
  build::DocxBuilder many;
  // Each paragraph has three runs, the middle one blue for even i and bold for odd i, so
  // neighbouring runs differ and 70 paragraphs give a long list of runs.
  for (int i = 0; i < 70; ++i) {
    many.Paragraph("Paragraph ",
                   build::Run(std::to_string(i), i % 2 ? "<w:b/>" : "<w:color w:val=\"0000FF\"/>"),
                   " of many");
  }
  const Case cases[] = {
      {"one paragraph", build::DocxBuilder().Paragraph("alone")},
      {"a table",
       build::DocxBuilder().Paragraph("before").Table({{"a", "b"}, {"c", "d"}}).Paragraph("after")},
      {"notes after the text",
       build::DocxBuilder().Paragraph("See", build::Footnote("a note")).Paragraph("x")},
      {"pages of paragraphs and runs", many},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto document = Save(test.builder);
    vlmx::CDocBinaryPatcher patcher;
    ASSERT_EQ(Patch(path_, patcher), "");
    // Paragraph ids start at 1 and the patcher ends on the next free one: a main story of one
    // paragraph leaves it at the colour of id 2. A paragraph counted twice or missed shifts this
    // value.
    EXPECT_EQ(patcher.GetMainStoryColor(),
              MainStoryColour(static_cast<uint32_t>(document->Main().ParagraphCount()) + 1));
    // Every run of the main text now carries its paragraph's colour.
    const DocInspector doc = Inspect();
    for (const CharRun& run : doc.Runs()) {
      // Runs from the end of the main text onwards belong to other stories, such as the footnotes,
      // and are not checked here.
      if (run.fcStart < kTextStart + 2 * doc.StoryCount(0)) {
        EXPECT_TRUE(run.Colour().has_value());
      }
    }
  }
}

TEST_F(Word97Writer, TheStandInOpensThePatchedCopyWithItsColourIds) {
  Save(build::DocxBuilder()
           .Paragraph("First ", build::Bold("paragraph"))
           .Table({{"a", "b"}})
           .Paragraph("See", build::Footnote("a note")));
  vlmx::CDocBinaryPatcher patcher;
  ASSERT_EQ(Patch(path_, patcher), "");
  const std::unique_ptr<Document> opened = standins::document::word97::OpenWord97File(path_);
  const standins::document::Story& main = opened->Main();
  for (int32_t i = 0; i < main.ParagraphCount(); ++i) {
    for (const standins::document::Inline& item : main.ParagraphAt(i)->items) {
      // An item without characters has no run in the file that could carry a colour.
      if (item.Length() == 0) continue;
      ASSERT_TRUE(item.properties && item.properties->color) << "paragraph " << i;
      // Colour id i + 1 of the main text, as Word's 0xRRGGBB.
      const uint32_t packed = MainStoryColour(static_cast<uint32_t>(i) + 1);
      // The packed colour has red in its lowest byte, while the model has red in the highest, so
      // the outer bytes change places and green stays: 0x00B72B becomes 0x2BB700.
      EXPECT_EQ(item.properties->color->rgb,
                ((packed & 0xFF) << 16) | (packed & 0xFF00) | ((packed >> 16) & 0xFF))
          << "paragraph " << i;
    }
  }
  // Item 1 is the bold "paragraph" after "First "; the patcher must add its colour without
  // dropping the bold.
  EXPECT_EQ(main.ParagraphAt(0)->items[1].properties->bold, true) << "the document's own formatting stays";
  // The footnote's text takes the first footnote id, (43, 183, 0).
  const standins::document::Paragraph& note = *opened->Footnotes()->ParagraphAt(0);
  ASSERT_TRUE(note.items.back().properties && note.items.back().properties->color);
  // 43 is 0x2B and 183 is 0xB7, here already in the model's order with red highest.
  EXPECT_EQ(note.items.back().properties->color->rgb, 0x2BB700u);
}

TEST_F(Word97Writer, ADocumentWithTextBoxesIsRefusedAndNoFileIsLeft) {
  // Opened outside the EXPECT_THROW, so that only an exception from the save can satisfy it.
  const auto document =
      Document::Open(build::DocxBuilder().Paragraph("Body", build::TextBox("In the box")).Bytes());
  EXPECT_THROW(standins::document::word97::SaveWord97File(*document, path_),
               standins::document::PackageError);
  EXPECT_FALSE(fs::exists(path_));
}

TEST_F(Word97Writer, ACopyWhoseTextChangedIsRefused) {
  Save(build::DocxBuilder().Paragraph("kept text"));
  com::Ptr<com::IStorage> root;
  ASSERT_EQ(com::StgOpenStorage(win::FromNativePath(path_.string()).c_str(), nullptr,
                                com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE, nullptr, 0, root.Out()),
            com::S_OK);
  com::Ptr<com::IStream> stream;
  ASSERT_EQ(root->OpenStream(u"WordDocument", nullptr, com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE, 0,
                             stream.Out()),
            com::S_OK);
  // Replaces the first letter of "kept text" by one of the same size, so that only the content
  // differs and no length or offset does.
  const char16_t other = u'K';
  stream->Seek(kTextStart, com::STREAM_SEEK_SET, nullptr);
  stream->Write(&other, 2, nullptr);
  stream->Commit(0);
  // Stream and storage were opened exclusively, so both are released before the reader opens the
  // file.
  stream = nullptr;
  root->Commit(0);
  root = nullptr;
  EXPECT_THROW(standins::document::word97::OpenWord97File(path_), standins::document::PackageError);
}

}  // namespace
