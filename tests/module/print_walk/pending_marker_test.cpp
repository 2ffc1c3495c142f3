// The element-box marker read from marker runs: only digits followed by "B" place a box, any
// other pending marker is dropped at the next run, and a new pass starts with none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/marking/marked_element.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/pending_marker.h"
#include "module/tagging/print/print_page_tagger.h"
#include "module/tagging/print/printed_page_tagger.h"

namespace print_walk_test {
namespace {

using vlmx::MarkerRunUse;

/// A run quad from (10, 720) to (20, 708), in 16.16.
pdf::FixedQuad RunQuad() {
  const pdf::Fixed one = pdf::kFixedOne;
  return {{10 * one, 720 * one}, {20 * one, 720 * one}, {10 * one, 708 * one}, {20 * one, 708 * one}};
}

class PendingMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vlmx::ResetPendingMarker();
    vlmx::EmptyBookmarkTables();
    for (int i = 0; i < 13; ++i) vlmx::PrimaryElementTable.push_back(std::make_unique<vlmx::MarkedElement>());
  }
  void TearDown() override {
    vlmx::EmptyBookmarkTables();
    vlmx::ResetPendingMarker();
  }
  /// Reads the marker runs in order; the next ordinary run on page 2 settles them.
  void Read(const std::vector<std::u16string>& runs) {
    for (const std::u16string& run : runs) {
      vlmx::SettlePendingMarker(RunQuad(), 708.0f, true, 1);
      vlmx::ReadMarkerRun(run, 708.0f);
    }
    vlmx::SettlePendingMarker(RunQuad(), 708.0f, false, 1);
  }
  int32_t PageOf(int element) const {
    return vlmx::PrimaryElementTable[static_cast<size_t>(element)]->pagePlusOne;
  }
};

TEST_F(PendingMarkerTest, DigitsAndBoxLetterInAnySplitPlaceTheBoxAtTheNextRun) {
  for (const std::vector<std::u16string>& runs :
       {std::vector<std::u16string>{u"1", u"2", u"B"}, {u"12B"}, {u"12", u"B"}}) {
    SetUp();
    Read(runs);
    EXPECT_EQ(PageOf(12), 2) << "element 12 is on page 2";
    EXPECT_EQ(vlmx::PrimaryElementTable[12]->box[0], 10);
    EXPECT_TRUE(vlmx::PendingMarkerDigits().empty());
    EXPECT_TRUE(vlmx::PendingMarkerLetters().empty());
  }
}

TEST_F(PendingMarkerTest, MarkersThatNameNoElementAreDroppedAtTheNextRun) {
  Read({u"1", u"2", u"U"});  // digits before a span code
  Read({u"B"});              // a box letter without digits
  Read({u"3H"});             // digits before another letter
  EXPECT_TRUE(vlmx::PendingMarkerDigits().empty());
  EXPECT_TRUE(vlmx::PendingMarkerLetters().empty());
  Read({u"4", u"B"});
  EXPECT_EQ(PageOf(4), 2) << "the parsing goes on after them";
  EXPECT_EQ(PageOf(12), 0);
  EXPECT_EQ(PageOf(3), 0);
}

TEST_F(PendingMarkerTest, ASpaceOrASeveralByteRunIsNoNumber) {
  EXPECT_EQ(vlmx::ReadMarkerRun(u" ", 0.0f), MarkerRunUse::SingleSpace);
  // The two bytes "12" of one run read as one 16-bit unit, which is no digit.
  EXPECT_EQ(vlmx::ReadMarkerRun(std::u16string{static_cast<char16_t>('1' | '2' << 8), u'\0'}, 0.0f),
            MarkerRunUse::NotMarker);
  EXPECT_TRUE(vlmx::PendingMarkerDigits().empty());
}

TEST_F(PendingMarkerTest, AMarkerPendingAtTheEndOfOneDocumentIsNotAppliedToTheNext) {
  vlmx::ReadMarkerRun(u"12", 708.0f);
  vlmx::ReadMarkerRun(u"B", 708.0f);
  ASSERT_FALSE(vlmx::PendingMarkerLetters().empty());
  vlmx::MakePrintedPageTagger()->ResetRunningMarkers();
  vlmx::SettlePendingMarker(RunQuad(), 708.0f, false, 0);
  EXPECT_EQ(PageOf(12), 0);
}

}  // namespace
}  // namespace print_walk_test
