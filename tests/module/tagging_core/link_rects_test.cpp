// How a link merges the rectangles of its runs into one per line (or column).
#include <gtest/gtest.h>

#include "module/structmodel/hyperlink.h"
#include "module/structmodel/tagged_page_rotation.h"

namespace {

using namespace vlmx;

struct MergeCase {
  const char* what;
  LinkRect next;
  int32_t kind;
  bool alongLines;
  std::vector<LinkRect> expected;
};

// The rectangle already in the list when each case starts. The order is left, top, right, bottom
// with y growing upwards, so the top 100 is greater than the bottom 88.
constexpr LinkRect kLast{10, 100, 50, 88};

// Along lines a merge is the union: the first case joins {10, 100, 50, 88} and {80, 101, 120, 89}
// into left 10, top 101, right 120, bottom 88, although 30 units lie between them. In a column the
// new left wins instead: 11.5 replaces 10 while the bottom moves down to 60. Neighbouring rows
// mark the limits, such as a note's bottom that may differ by 7.9 but not by 8.
TEST(LinkRects, MergeRules) {
  const int32_t plain = link_kind::Hyperlink;
  const int32_t note = link_kind::FootnoteReference;
  for (const MergeCase& c : std::vector<MergeCase>{
           {"same line, gap bridged", {80, 101, 120, 89}, plain, true, {{10, 101, 120, 88}}},
           {"2.5 lower starts a rectangle",
            {80, 97.5f, 120, 85.5f},
            plain,
            true,
            {kLast, {80, 97.5f, 120, 85.5f}}},
           {"note bottom 7.9 off still merges", {52, 101, 56, 95.9f}, note, true, {{10, 101, 56, 88}}},
           {"note bottom 8 off does not", {52, 101, 56, 96}, note, true, {kLast, {52, 101, 56, 96}}},
           {"plain bottom 3 off does not", {52, 100, 56, 91}, plain, true, {kLast, {52, 100, 56, 91}}},
           {"starts inside, ends beyond", {30, 100, 70, 88}, plain, true, {{10, 100, 70, 88}}},
           {"starts left, ends inside", {5, 100, 40, 88}, plain, true, {{5, 100, 50, 88}}},
           {"inside altogether", {20, 100, 40, 88}, plain, true, {kLast}},
           {"column continues down", {11.5f, 89, 49, 60}, plain, false, {{11.5f, 100, 50, 60}}},
           {"column with a left 2 off", {12, 89, 49, 60}, plain, false, {kLast, {12, 89, 49, 60}}},
           {"column far below", {10, 80, 49, 60}, plain, false, {kLast, {10, 80, 49, 60}}},
       }) {
    std::vector<LinkRect> rects{kLast};
    MergeLinkRect(rects, c.next, c.kind, c.alongLines);
    EXPECT_EQ(rects, c.expected) << c.what;
  }
}

// The corners go in the order top left, top right, bottom left, bottom right, as 16.16 numbers:
// 10.5 becomes 688128.
pdf::FixedQuad QuadOf(float left, float top, float right, float bottom) {
  const auto fx = [](float v) { return static_cast<pdf::Fixed>(v * 65536); };
  return {{fx(left), fx(top)}, {fx(right), fx(top)}, {fx(left), fx(bottom)}, {fx(right), fx(bottom)}};
}

TEST(LinkRects, AddRectReadsTheCornersAndTheTaggedPagesRotation) {
  CHyperlink link(false);
  link.AddRect(QuadOf(10, 100, 50, 88));
  link.AddRect(QuadOf(10.5f, 89, 50, 60));  // a column's continuation, but the page is upright
  EXPECT_EQ(link.m_rects.size(), 2u);

  CHyperlink rotated(false);
  // The rotation is not an argument of AddRect, so this object has to exist before the rectangles
  // are added.
  const TaggedPageRotation page(90);
  rotated.AddRect(QuadOf(10, 100, 50, 88));
  rotated.AddRect(QuadOf(10.5f, 89, 50, 60));
  EXPECT_EQ(rotated.m_rects, (std::vector<LinkRect>{{10.5f, 100, 50, 60}}));

  CHyperlink vertical(false);
  vertical.m_isVertical = 1;  // vertical text on a rotated page runs along lines again
  vertical.AddRect(QuadOf(10, 100, 50, 88));
  // Merged as a column, a left of 60 against 10 would start a second rectangle; along the line the
  // gap from 50 to 60 is bridged.
  vertical.AddRect(QuadOf(60, 100, 90, 88));
  EXPECT_EQ(vertical.m_rects, (std::vector<LinkRect>{{10, 100, 90, 88}}));
}

TEST(LinkRects, SpansHandTheirRectanglesUpToTheLink) {
  CHyperlink link(false);
  CSpan* inner = nullptr;
  struct Plain : CSpan {};
  Plain outer, innermost;
  outer.m_parent = &link;
  innermost.m_parent = &outer;
  inner = &innermost;
  inner->AddRect(QuadOf(1, 20, 5, 10));
  EXPECT_EQ(link.m_rects, (std::vector<LinkRect>{{1, 20, 5, 10}}));

  // There is no value to compare here: the check is that the call returns instead of following the
  // parent pointer round for ever.
  Plain self;
  self.m_parent = &self;
  self.AddRect(QuadOf(1, 20, 5, 10));  // a span that is its own parent passes nothing on
}

}  // namespace
