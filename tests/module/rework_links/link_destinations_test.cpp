// Structure destinations for the GoTo links of a page, paired with Word's cross-references by
// index or by position.
#include <gtest/gtest.h>

#include "module/include/hft_table.h"
#include "module/logging/process_cache.h"
#include "module/tagging/rework_steps/link_destinations.h"
#include "module/tagging/rework_steps/structured_destination_builder.h"
#include "module/tagging/rework_steps/xref_entry_match.h"
#include "module/tagging/tagging_context.h"
#include "platform/pdf/doc_model.h"
#include "platform/win/scoped_user_profile.h"
#include "tests/module/rework_links/links_fixture.h"

namespace {

using namespace rework_test;
using vlmx::XRefEntry;

// Entries built here differ only in height and target; page 1 and x 72 are fixed, so a test that
// files them under a page has to use key 1.
XRefEntry EntryAt(float y, const char16_t* target) { return {1, 72.0f, y, target}; }

// Equal counts of entries and annotations pair by index; otherwise the first entry in list order
// whose y lies near the span wins. For the link from 100 to 112, 97.5 still matches and 97.0 does
// not, so the slack above the top is 3 points with the limit itself excluded. Below the bottom
// there is slack too: 114.9 matches.
TEST(XRefEntryMatch, PairsByIndexOrByPosition) {
  const std::vector<XRefEntry> two = {EntryAt(97.5f, u"A"), EntryAt(105.0f, u"B")};
  // In the second case both entries of `two` fit this span, 97.5 through the slack and 105 from
  // inside; "A" is expected because it comes first, although "B" lies in the span proper.
  const vlmx::LinkSpan link{100.0f, 112.0f};
  struct Case {
    const char* what;
    std::vector<XRefEntry> entries;
    int32_t annotations;
    int32_t index;
    vlmx::LinkSpan span;
    const char16_t* expected;
  } cases[] = {
      {"as many entries as annotations: by index", two, 2, 1, {500.0f, 510.0f}, u"B"},
      {"first entry within the slack of the top", two, 3, 0, link, u"A"},
      {"inside the span", {EntryAt(300.0f, u"A"), EntryAt(106.0f, u"B")}, 3, 0, link, u"B"},
      {"exactly the slack above the top", {EntryAt(97.0f, u"A")}, 3, 0, link, nullptr},
      {"just below the bottom", {EntryAt(114.9f, u"A")}, 3, 0, link, u"A"},
      {"nothing near", {EntryAt(50.0f, u"A")}, 2, 0, link, nullptr},
  };
  // The first case passes a span of 500 to 510, far from both entries, so that only pairing by
  // index can yield "B".
  for (const Case& c : cases) {
    const XRefEntry* found = vlmx::MatchXRefEntry(c.entries, c.annotations, c.index, c.span);
    if (c.expected == nullptr) {
      EXPECT_EQ(found, nullptr) << c.what;
    } else {
      // The next line dereferences the result, so a missing match has to end the test here instead
      // of merely being recorded.
      ASSERT_NE(found, nullptr) << c.what;
      EXPECT_EQ(found->targetLocator, c.expected) << c.what;
    }
  }
}

class LinkDestinations : public LinksTest {
 protected:
  void SetUp() override {
    LinksTest::SetUp();
    UseDynamicView();
    Open(DocxBuilder().Paragraph("one").Paragraph("two"));
    section = Add("Sect");
    target = Add("P", section);
  }

  // The builder is made from the context at this point, so a test must fill the context's maps and
  // add its annotations before calling this. The heights are kept in the fixture because the
  // builder ends with this call.
  void Run() {
    const auto builder = vlmx::MakeStructuredDestinationBuilder(*context);
    vlmx::AddStructuredDestinations(builder.get());
    heights = builder->m_pageHeights;
  }

  pdf::Element section;
  pdf::Element target;
  vlmx::PageHeights heights;
};

// Three annotations face three entries, and the link is the middle one, so it takes the middle
// entry, P2. Annotations that are not links therefore count for the index. The entries at 10 to 30
// are far from the link at 600, which rules out a match by position, and P9 has no element, so a
// wrong index would leave the link without a destination.
TEST_F(LinkDestinations, PairsTheLinksOfAPageWithItsEntriesByIndexWhenTheCountsAgree) {
  AddOtherAnnotation("Text");
  const pdf::Action link = AddGoToLink(600.0f, 612.0f);
  AddOtherAnnotation("Square");
  context->m_mapXRefEntriesByPage[1] = {EntryAt(10.0f, u"P9"), EntryAt(20.0f, u"P2"), EntryAt(30.0f, u"P9")};
  context->m_crossRefElements[u"P2"] = target;
  Run();
  EXPECT_TRUE(PointsAt(link, target));
  // Page heights are keyed by the page index from 0, whereas the entries above are filed under
  // page number 1.
  EXPECT_FLOAT_EQ(heights.at(0), kPageHeight);
}

// Four entries against three annotations force pairing by position. The link at 100 to 112 reaches
// both 97.5 (P2) and 105 (P9) and takes P2 as the first. The link at 400 finds 405 (P1). The link
// at 700 finds 705, but P7 has no element in the map, so its action stays as it was.
TEST_F(LinkDestinations, PairsByPositionAndLeavesLinksWithoutATargetElementAlone) {
  const pdf::Action near = AddGoToLink(100.0f, 112.0f);
  const pdf::Action far = AddGoToLink(400.0f, 412.0f);
  const pdf::Action unknown = AddGoToLink(700.0f, 712.0f);
  context->m_mapXRefEntriesByPage[1] = {EntryAt(97.5f, u"P2"), EntryAt(105.0f, u"P9"), EntryAt(405.0f, u"P1"),
                                        EntryAt(705.0f, u"P7")};
  const pdf::Element other = Add("P", section);
  context->m_crossRefElements[u"P2"] = target;
  context->m_crossRefElements[u"P1"] = other;
  Run();
  EXPECT_TRUE(PointsAt(near, target));
  EXPECT_TRUE(PointsAt(far, other));
  EXPECT_FALSE(HasStructureDestination(unknown));
}

// The structure destination is added beside the page destination, which must still resolve to the
// first page. The index starts at -1 so that a call that leaves it unset cannot pass for page 0.
TEST_F(LinkDestinations, KeepsThePageDestinationOfTheAction) {
  const pdf::Action link = AddGoToLink(100.0f, 112.0f);
  context->m_mapXRefEntriesByPage[1] = {EntryAt(105.0f, u"P2")};
  context->m_crossRefElements[u"P2"] = target;
  Run();
  ASSERT_TRUE(PointsAt(link, target));
  const pdf::Destination kept = vlmx::CallHost(pdf::DocModel::ActionDestination, link);
  int32_t pageIndex = -1;
  vlmx::CallHost(pdf::DocModel::DestinationTarget, kept, &pageIndex, nullptr, nullptr, nullptr);
  EXPECT_EQ(pageIndex, 0);
}

// The link has a matching entry and a known element, so the flag is the only thing that keeps it
// from getting a structure destination. The outline item at 100 meets a bookmark at y 100 and is
// placed all the same.
TEST_F(LinkDestinations, WithTheFlagOffRecordsHeightsAndStillPlacesOutlineItems) {
  const win::ScopedUserProfile profile(
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_LOCAL_MACHINE\\Software\\Orvel\\Orvel Pendrix\\QX\\FeatureState]\n"
      "\"EnableStructuredDestination\"=dword:00000000\n");
  // Caches are dropped once the profile is in place, so that the step does not work with values
  // cached before it, and again at the end, so that values cached under this profile do not reach
  // the next test. The checks in between are all EXPECT, so a failed one does not skip the second
  // call.
  vlmx::ForgetProcessCaches();
  const pdf::Action link = AddGoToLink(100.0f, 112.0f);
  context->m_mapXRefEntriesByPage[1] = {EntryAt(105.0f, u"P2")};
  context->m_crossRefElements[u"P2"] = target;
  context->m_bookmarkPositions[u"P2"] = {1, 72.0f, -1.0f, 100.0f, -1.0f, u"P2"};
  context->m_destinationElements[u"P2"] = target;
  const pdf::Bookmark item = AddOutlineItem(100.0f);
  Run();
  EXPECT_FALSE(HasStructureDestination(link));
  EXPECT_TRUE(PointsAt(vlmx::CallHost(pdf::DocModel::BookmarkAction, item), target));
  EXPECT_FLOAT_EQ(heights.at(0), kPageHeight);
  vlmx::ForgetProcessCaches();
}

}  // namespace
