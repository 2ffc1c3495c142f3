// What the add-in learns of a Word document through COptionsInfo: whether its selection can be
// converted on its own, the page of the selection and the number of pages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>

#include "module/workflow/options_info.h"
#include "platform/com/dispatch_client.h"
#include "platform/win/paths.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/word/install.h"

namespace {

namespace build = standins::document::build;

class OptionsInfo : public ::testing::Test {
 protected:
  OptionsInfo() { standins::word::Install(); }

  /// Opens the document in a new Word and makes the options object over it.
  void Open(const build::DocxBuilder& builder, const std::string& name = "info") {
    const std::string path = profile_.Home() + "/" + name + ".docx";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Word opens the file.
    std::ofstream(path, std::ios::binary) << builder.Bytes();
    // Only the first call creates the application. A second Open adds its document to the same
    // Word, which leaves the earlier one open but no longer active.
    if (!word_) word_ = word::Application(standins::word::NewApplication());
    document_ = word_.Documents().Open(win::FromNativePath(path));
    info_ = com::Make<vlmx::COptionsInfo>(com::Ptr<com::IDispatch>(document_.Raw()));
  }
  void Select(int32_t start, int32_t end) { document_.Range(start, end).Select(); }

  const win::ScopedUserProfile profile_;
  word::Application word_;
  word::Document document_;
  com::Ptr<vlmx::COptionsInfo> info_;
};

TEST_F(OptionsInfo, OnlySelectedTextOfTheMainStoryOutsideTablesCountsAsASelection) {
  Open(build::DocxBuilder().Paragraph("Field notes from the spring survey").Table({{"cell", "other"}}));
  Select(0, 5);
  EXPECT_EQ(info_->GetSelectionFlag(), 1);
  Select(3, 3);
  EXPECT_EQ(info_->GetSelectionFlag(), 0) << "an insertion point";
  // The index in the text serves as a range position: the 34 characters of the paragraph and its
  // mark come first, so the cell text spans 35 to 39.
  const auto cell = static_cast<int32_t>(document_.Content().Text().find(u"cell"));
  Select(cell, cell + 4);
  EXPECT_EQ(info_->GetSelectionFlag(), 0) << "inside a table";
}

TEST_F(OptionsInfo, TheSelectionOfAWindowThatIsNotActiveIsNoSelection) {
  Open(build::DocxBuilder().Paragraph("Field notes"), "first");
  Select(0, 5);
  // Open replaces the options object of the fixture, so the one over the first document is kept
  // here.
  const com::Ptr<vlmx::COptionsInfo> first = info_;
  Open(build::DocxBuilder().Paragraph("Other notes"), "second");
  EXPECT_EQ(first->GetSelectionFlag(), 0);
  EXPECT_EQ(first->GetSelectionValue(), 0);
  // Nothing was selected in the second document, yet its insertion point has a page. The page
  // value needs an active document but, unlike the flag, no selected text.
  EXPECT_EQ(info_->GetSelectionValue(), 1) << "the active document's selection is on page 1";
}

TEST_F(OptionsInfo, TheDocumentValueIsItsPageCount) {
  build::DocxBuilder pages;
  // The break sits in a paragraph of its own, which pushes the last paragraph to page 2.
  pages.Paragraph("First page").RawBlock("<w:p><w:r><w:br w:type=\"page\"/></w:r></w:p>").Paragraph("Second");
  Open(pages);
  EXPECT_EQ(info_->GetDocumentValue(), 2);
}

}  // namespace
