// The tagging context: its flags, note counts, page ranges, screen updating and what it frees.
#include <gtest/gtest.h>

#include "module/logging/process_cache.h"
#include "module/styling/section_columns.h"
#include "module/tagging/tagging_context.h"
#include "module/tagging/tagging_globals.h"
#include "platform/com/error.h"
#include "platform/com/safearray.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/kdxl_library.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/tagging_core/pdf_request.h"
#include "tests/module/tagging_core/word_double.h"

namespace {

using namespace vlmx;
using tagging_test::PdfRequest;

// Registry text that sets three flags to 0. The watermark flag is left out on purpose of the
// comparison: it must keep its default of 1.
constexpr const char* kFlagsOff =
    "Windows Registry Editor Version 5.00\n\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n"
    "\"isTBProcessingEnabled\"=dword:00000000\n"
    "\"isFENoteEnabled\"=dword:00000000\n"
    "\"EnableBookmarkStructDest\"=dword:00000000\n";

class TaggingContextTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so the application exists. The context needs it for screen
  // updating and throws without it.
  TaggingContextTest() { pdf.context.wordApp = com::Ptr<com::IDispatch>(application); }

  // The default argument is an empty variant, which asks for the whole document.
  std::unique_ptr<TaggingContext> NewContext(const com::VARIANT& pageRanges = com::Variant()) {
    return std::make_unique<TaggingContext>(com::Dispatch(com::Ptr<com::IDispatch>(document)), pageRanges,
                                            kStructurePassProgressShare);
  }

  // Declared first, so it is in place before the request and the Word doubles exist and is
  // released after them.
  const ScopedFreshProcessCaches freshCaches;
  PdfRequest pdf;
  com::Ptr<tagging_test::Application> application = com::Make<tagging_test::Application>();
  com::Ptr<tagging_test::Document> document = com::Make<tagging_test::Document>();
};

// The profile holds no flag values, so the flags take their default of 1. The bookmark option has
// to be set as well, because that flag also depends on the request's settings.
TEST_F(TaggingContextTest, StartsWithItsInitialValuesAndFlagsOnWhenAbsent) {
  const win::ScopedUserProfile profile;
  document->footnotes = 3;
  document->endnotes = 2;
  pdf.context.settings.bookmarkOptionIndexed3 = 1;
  const std::unique_ptr<TaggingContext> context = NewContext();
  EXPECT_EQ(context->m_footnoteCount, 3);
  EXPECT_EQ(context->m_endnoteCount, 2);
  EXPECT_EQ(context->m_tableStackIndex, -1);
  EXPECT_EQ(context->m_shapeLinkIds, 0);
  EXPECT_EQ(context->m_headerRows, 0u);
  EXPECT_EQ(context->m_readingOrder, 1);
  EXPECT_EQ(context->m_progressShare, kStructurePassProgressShare);
  EXPECT_TRUE(context->m_structTreeRoot.IsNone());
  EXPECT_TRUE(context->m_destinationPositions == nullptr);
  EXPECT_EQ(context->isTBProcessingEnabled, 1);
  EXPECT_EQ(context->isFENoteEnabled, 1);
  EXPECT_EQ(context->EnableBookmarkStructDest, 1);
  EXPECT_TRUE(application->screenUpdating);
  EXPECT_EQ(application->changes, 2) << "off for the scan, then back";
}

TEST_F(TaggingContextTest, FlagsFollowTheRegistry) {
  const win::ScopedUserProfile profile(kFlagsOff);
  // With a bookmark option on, the 0 expected for bookmark destinations can come only from the
  // registry value.
  pdf.context.settings.bookmarkOptionIndexed0 = 1;
  const std::unique_ptr<TaggingContext> context = NewContext();
  EXPECT_EQ(context->isTBProcessingEnabled, 0);
  EXPECT_EQ(context->isFENoteEnabled, 0);
  EXPECT_EQ(context->EnableBookmarkStructDest, 0);
  EXPECT_EQ(context->isWatermarkEnabled, 1);
}

// No bookmark option is set here, so the flag ends up 0 although its registry value is absent and
// would count as on.
TEST_F(TaggingContextTest, BookmarkDestinationsNeedABookmarkSetting) {
  const win::ScopedUserProfile profile;
  EXPECT_EQ(NewContext()->EnableBookmarkStructDest, 0);
}

// The constructor fails while it counts notes, after it may have turned screen updating off. The
// setting must be restored on the way out of the exception too, or Word would be left frozen for
// the user.
TEST_F(TaggingContextTest, MissingNoteCollectionThrowsAndScreenUpdatingComesBack) {
  const win::ScopedUserProfile profile;
  document->endnotes.reset();
  try {
    NewContext();
    ADD_FAILURE() << "no error";
  } catch (const com::Error& error) {
    EXPECT_EQ(error.Code(), com::E_POINTER);
  }
  EXPECT_TRUE(application->screenUpdating);
}

TEST_F(TaggingContextTest, MissingWordApplicationThrows) {
  pdf.context.wordApp.Reset();
  EXPECT_THROW(NewContext(), com::Error);
}

TEST_F(TaggingContextTest, DynamicViewSetsTheHostLibrarysLevel) {
  const win::ScopedUserProfile profile;
  // Static so that the lambda can reach it without a capture; it is cleared because it outlives a
  // single run of the test.
  static std::vector<int32_t> levels;
  levels.clear();
  pdf.extras.Bind(pdf::KDXLibrary::SetBehaviourLevel, [](int32_t level) { levels.push_back(level); });
  // The fixture has already installed the library's tables, so the bound slot is put in afterwards
  // and replaces that entry.
  HostTables()[pdf::Table::KDXLibrary] = {pdf.extras.Get(pdf::Table::KDXLibrary), 0x000D0000};
  NewContext();
  EXPECT_TRUE(levels.empty()) << "the request's dynamic view is off";
  pdf.context.settings.dynamicViewOff = 0;
  NewContext();
  EXPECT_EQ(levels, (std::vector<int32_t>{300}));
}

// One entry holds a text and the other an empty handle, so a single Destroy call is expected for
// two entries. The hook goes in after the text is made and counts just what the destruction does.
TEST_F(TaggingContextTest, DestructionDestroysTheScreenTips) {
  const win::ScopedUserProfile profile;
  std::unique_ptr<TaggingContext> context = NewContext();
  context->m_screenTips["a#y1"] = pdf.Call(pdf::BaseExtra::NewTextFrom, u"tip", pdf::kTextUtf16);
  context->m_screenTips["b#y2"] = pdf::HostText();
  pdf::CallCounter calls;
  const pdf::ScopedCallHook hook(calls);
  context.reset();
  EXPECT_EQ(calls.Count(pdf::BaseExtra::Destroy), 1);
}

// Builds a one-dimensional array of 32-bit integers with lower bound 0. An empty list gives an
// array without elements, which is not the same input as an empty variant.
com::Variant PageRangeArray(std::vector<int32_t> values) {
  com::Variant variant;
  variant.vt = com::VT_ARRAY | com::VT_I4;
  variant.parray = com::SafeArrayCreateVector(com::VT_I4, 0, static_cast<uint32_t>(values.size()));
  for (int32_t i = 0; i < static_cast<int32_t>(values.size()); ++i)
    com::SafeArrayPutElement(variant.parray, &i, &values[static_cast<size_t>(i)]);
  return variant;
}

// The numbers are pairs of zero-based first and last pages, and the spans count from one: 0, 2
// becomes 1 to 3, and 4, 4 becomes the single page 5.
TEST_F(TaggingContextTest, PageRangesAreCopiedAndRead) {
  const win::ScopedUserProfile profile;
  const com::Variant ranges = PageRangeArray({0, 2, 4, 4});
  const std::unique_ptr<TaggingContext> context = NewContext(ranges);
  EXPECT_EQ(RequestedPageSpans(context->m_pageRanges), (std::vector<PageSpan>{{1, 3}, {5, 5}}));
  EXPECT_NE(context->m_pageRanges.parray, ranges.parray) << "a copy";

  // An empty variant, a plain integer and an array without elements all mean the whole document,
  // given as a span from page 1 with -1 for an open end.
  EXPECT_EQ(RequestedPageSpans(com::Variant()), (std::vector<PageSpan>{{1, -1}}));
  EXPECT_EQ(RequestedPageSpans(com::Variant(int32_t{3})), (std::vector<PageSpan>{{1, -1}}));
  EXPECT_EQ(RequestedPageSpans(PageRangeArray({})), (std::vector<PageSpan>{{1, -1}}));
}

// These tables are global and would carry one document's pages and elements into the next. Each is
// filled first, so that being empty afterwards shows the reset at work; the element handles are
// plain numbers and no library is needed.
TEST(TaggingTables, ResetEmptiesWhatDescribesOneDocument) {
  g_FloatingObjectPages = {1, 2};
  g_ContinuedElements.push_back({pdf::Element(7), 1});
  MultiColumnSectionPages().push_back({});
  g_mapHeaderElements[0] = pdf::Element(3);
  g_mapFooterElements[0] = pdf::Element(4);
  ResetDocumentTaggingTables();
  EXPECT_TRUE(g_FloatingObjectPages.empty());
  EXPECT_TRUE(g_ContinuedElements.empty());
  EXPECT_TRUE(MultiColumnSectionPages().empty());
  EXPECT_TRUE(g_mapHeaderElements.empty());
  EXPECT_TRUE(g_mapFooterElements.empty());
}

}  // namespace
