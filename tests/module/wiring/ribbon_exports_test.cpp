// The exports behind the add-in's ribbon and settings pages.
#include <gtest/gtest.h>

#include "module/include/conversion_context.h"
#include "module/include/exports.h"
#include "module/include/request_globals.h"
#include "standins/addin/install.h"
#include "standins/addin/option_lists.h"
#include "tests/module/wiring/word_double.h"

namespace standins::addin {
// Found by argument lookup when the test compares lists of entries.
bool operator==(const StyleEntry& a, const StyleEntry& b) {
  return a.name == b.name && a.heading == b.heading && a.level == b.level;
}
}  // namespace standins::addin

namespace {

// Selects what VellumixConfigureServer lists: 0 fills the style list, 1 the comment list.
constexpr int32_t kStyles = 0;
constexpr int32_t kComments = 1;
// Word's own cursor values: 0 is the wait cursor shown while a list is built, 2 the normal one put
// back afterwards.
constexpr int32_t kWaitCursor = 0;
constexpr int32_t kNormalCursor = 2;

// Runs the exports against a double of Word and two empty add-in lists, which the exports find
// through the request globals. A test fills the double or the lists, calls an export and reads
// back what it left in them.
class RibbonExports : public ::testing::Test {
 protected:
  void SetUp() override {
    standins::addin::Install();
    // The globals refer to the same objects as the fixture's members, so whatever an export writes
    // can be read through word, styleList and commentList.
    vlmx::g_spWordApp = com::Ptr<com::IDispatch>(word);
    vlmx::g_spAddinStyleOptions = styleList;
    vlmx::g_spAddinCommentOptions = commentList;
  }
  void TearDown() override {
    // The globals outlive a test. Besides the three set in SetUp, the active document and the
    // conversion context are dropped too, because an export may leave them behind for the next
    // test.
    vlmx::g_spAddinStyleOptions.Reset();
    vlmx::g_spAddinCommentOptions.Reset();
    vlmx::g_spActiveDocument.Reset();
    vlmx::g_spWordApp.Reset();
    vlmx::DeleteConversionContext();
    standins::addin::Uninstall();
  }

  com::Ptr<wiring_word::Application> word = com::Make<wiring_word::Application>();
  com::Ptr<standins::addin::StyleOptions> styleList = com::Make<standins::addin::StyleOptions>();
  com::Ptr<standins::addin::CommentOptions> commentList = com::Make<standins::addin::CommentOptions>();
};

TEST_F(RibbonExports, StyleListHoldsHeadingsAndTheBodyStylesInUse) {
  // The headings are listed although inUse is false. Normal is listed because it is in use, and
  // Quote is left out because it is not. Strong heading is in use and has level 1, but its type 2
  // is not the paragraph type 1, so it is left out as well.
  word->document->styles = {
      {.name = u"Heading 1", .outlineLevel = 1},
      {.name = u"Heading 9", .outlineLevel = 9},
      {.name = u"Normal", .inUse = true},
      {.name = u"Quote", .inUse = false},
      {.name = u"Strong heading", .type = 2, .outlineLevel = 1, .inUse = true},
  };
  // An old entry, to show that the list is replaced and not appended to.
  styleList->styles = {{u"stale", false, 1}};
  VellumixConfigureServer(kStyles);
  // Normal is expected with level 1 and heading false, although its outline level in the double is
  // the default 10.
  const std::vector<standins::addin::StyleEntry> expected = {
      {u"Heading 1", true, 1}, {u"Heading 9", true, 9}, {u"Normal", false, 1}};
  EXPECT_EQ(styleList->styles, expected);
  EXPECT_TRUE(styleList->complete);
  EXPECT_TRUE(commentList->comments.empty());
  EXPECT_EQ(word->cursors, (std::vector<int32_t>{kWaitCursor, kNormalCursor}));
}

TEST_F(RibbonExports, CommentListHoldsEachCommentsText) {
  word->document->comments = {u"first", u"second"};
  commentList->comments = {u"stale"};
  VellumixConfigureServer(kComments);
  EXPECT_EQ(commentList->comments, (std::vector<std::u16string>{u"first", u"second"}));
  // Only the style listing sets this flag; listing comments leaves it false.
  EXPECT_FALSE(styleList->complete);
}

TEST_F(RibbonExports, SavedDocumentStaysSavedAndAnUnsavedOneIsLeftAlone) {
  // Reading Styles now clears saved in the double, so a true value afterwards means that the
  // export wrote it back.
  word->document->stylesTouchTheDocument = true;
  VellumixConfigureServer(kStyles);
  EXPECT_TRUE(word->document->saved);

  word->document->saved = false;
  // The first call has already written Saved, so the count starts again. For a document that was
  // unsaved before the call, the property must not be written at all.
  word->document->savedWrites = 0;
  VellumixConfigureServer(kStyles);
  EXPECT_FALSE(word->document->saved);
  EXPECT_EQ(word->document->savedWrites, 0);
}

TEST_F(RibbonExports, FailureWhileListingIsSwallowedAndLeavesTheWaitCursor) {
  // Without the global the export has no list to fill. The call still returns normally, and the
  // cursor record holds the single 0 without the closing 2.
  vlmx::g_spAddinStyleOptions.Reset();
  VellumixConfigureServer(kStyles);
  EXPECT_EQ(word->cursors, std::vector<int32_t>{kWaitCursor});
}

TEST_F(RibbonExports, WordWithoutDocumentsListsNothing) {
  // With no document the double reports Documents.Count as 0, and its ActiveDocument throws.
  word->document = nullptr;
  VellumixConfigureServer(kStyles);
  EXPECT_TRUE(styleList->styles.empty());
  EXPECT_FALSE(styleList->complete);
}

TEST_F(RibbonExports, SettingsDialogDuringAConversionIsRefusedQuietly) {
  // Set by hand, this count stands for a conversion in progress. The refused call returns 0, just
  // as a successful one does, so the refusal shows only in the untouched context and count.
  vlmx::g_nConversionBusy = 1;
  vlmx::CConversionContext* running = vlmx::g_pConversionContext;
  EXPECT_EQ(VellumixShowConversionSettingsDialog(word.Get()), 0);
  EXPECT_EQ(vlmx::g_pConversionContext, running);
  EXPECT_EQ(vlmx::g_nConversionBusy, 1);
  // TearDown does not reset this global, so a value left at 1 would make later tests look nested.
  vlmx::g_nConversionBusy = 0;
}

TEST_F(RibbonExports, SettingsDialogReleasesTheAddinAndTheGuard) {
  EXPECT_EQ(VellumixShowConversionSettingsDialog(word.Get()), 0);
  EXPECT_EQ(vlmx::g_nConversionBusy, 0);
  EXPECT_FALSE(vlmx::g_spAddinWord);
  // The context stays after the dialog has returned, and holds the Word object that was passed in.
  // TearDown deletes it.
  ASSERT_NE(vlmx::g_pConversionContext, nullptr);
  EXPECT_EQ(vlmx::g_pConversionContext->wordApp.Get(), static_cast<com::IDispatch*>(word.Get()));
}

TEST_F(RibbonExports, SettingsDialogWithoutWordFails) {
  EXPECT_EQ(VellumixShowConversionSettingsDialog(nullptr), -1);
  EXPECT_EQ(vlmx::g_nConversionBusy, 0);
}

}  // namespace
