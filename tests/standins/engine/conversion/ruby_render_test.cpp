// A ruby's reading is drawn over its base, not beside it: at its own size, raised by the ruby's
// distance above the base's baseline, placed over the base as its alignment says, and inside a
// line tall enough to hold it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "render_probe.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/builder/fragment.h"

namespace engine_test {
namespace {

namespace build = standins::document::build;

// Full blocks draw solid boxes, so that walks across and down find each part whole.
constexpr char kBlock[] = "\xE2\x96\x88";
// The page's left and top margins, in points.
constexpr int kMargin = 72;

/// A ruby over two full blocks at 40 points: a reading of one block at 10 points, aligned as
/// `align` says and raised `raiseHalfPoints` above the base's baseline.
std::string RubyDocument(const std::string& align, int raiseHalfPoints) {
  const std::string block = kBlock;
  const std::string ruby =
      "<w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"" + align +
      "\"/><w:hps w:val=\"20\"/><w:hpsRaise w:val=\"" + std::to_string(raiseHalfPoints) +
      "\"/><w:hpsBaseText w:val=\"80\"/></w:rubyPr><w:rt><w:r><w:rPr><w:sz w:val=\"20\"/></w:rPr><w:t>" +
      block + "</w:t></w:r></w:rt><w:rubyBase><w:r><w:rPr><w:sz w:val=\"80\"/></w:rPr><w:t>" + block + block +
      "</w:t></w:r></w:rubyBase></w:ruby></w:r>";
  return build::DocxBuilder().Paragraph(build::RawInline(ruby)).Bytes();
}

/// Where something drawn lies along a walk, in points.
struct Extent {
  int start = 0;
  int end = 0;
  double Middle() const { return (start + end) / 2.0; }
  int Length() const { return end - start; }
};

/// The black runs of a walk, neighbouring ones (cut only by anti-aliasing) joined.
std::vector<Extent> BlackExtents(const std::vector<ColourSpan>& spans) {
  std::vector<Extent> extents;
  for (const ColourSpan& span : spans) {
    if (span.colour != 'k') continue;
    if (!extents.empty() && span.start - extents.back().end <= 1) {
      extents.back().end = span.start + span.length;
    } else {
      extents.push_back({span.start, span.start + span.length});
    }
  }
  return extents;
}

/// The base and the reading as drawn on the first page.
struct DrawnRuby {
  Extent baseAcross, baseDown, readingAcross, readingDown;
};

// The base starts at the margin (its reading is the narrower) and is the lowest thing drawn there;
// a walk down through the reading, somewhere over the base, meets the reading, then the base.
bool Find(const std::string& path, DrawnRuby& ruby) {
  constexpr int kStep = 3;
  const std::vector<Extent> atMargin = BlackExtents(ColourSpansDown(path, kMargin + kStep));
  if (atMargin.empty()) return false;
  ruby.baseDown = atMargin.back();
  const std::vector<Extent> baseRow =
      BlackExtents(ColourSpansAcross(path, static_cast<int>(ruby.baseDown.Middle())));
  if (baseRow.empty()) return false;
  ruby.baseAcross = {baseRow.front().start, baseRow.back().end};
  for (int x = ruby.baseAcross.start + kStep; x < ruby.baseAcross.end; x += kStep) {
    const std::vector<Extent> column = BlackExtents(ColourSpansDown(path, x));
    if (column.size() != 2) continue;
    ruby.readingDown = column[0];
    const std::vector<Extent> readingRow =
        BlackExtents(ColourSpansAcross(path, static_cast<int>(ruby.readingDown.Middle())));
    if (readingRow.size() != 1) return false;
    ruby.readingAcross = readingRow[0];
    return true;
  }
  return false;
}

TEST(EngineRuby, TheReadingStandsOverItsBaseAtItsOwnSize) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  DrawnRuby ruby;
  ASSERT_TRUE(Find(ConvertTaggedToFile(RubyDocument("center", 100), "ruby.pdf"), ruby));
  EXPECT_LT(ruby.readingDown.end, ruby.baseDown.start) << "the reading lies above the base";
  EXPECT_GE(ruby.readingDown.start, kMargin) << "the line is tall enough for the reading";
  // Set at a quarter of the base's size, the reading's block is a quarter as tall.
  EXPECT_NEAR(ruby.readingDown.Length() * 4, ruby.baseDown.Length(), 4);
  EXPECT_NEAR(ruby.readingAcross.Middle(), ruby.baseAcross.Middle(), 1.5);
}

TEST(EngineRuby, TheReadingIsRaisedByTheRubysDistance) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  DrawnRuby low, high;
  ASSERT_TRUE(Find(ConvertTaggedToFile(RubyDocument("center", 100), "ruby-low.pdf"), low));
  ASSERT_TRUE(Find(ConvertTaggedToFile(RubyDocument("center", 140), "ruby-high.pdf"), high));
  // Twenty points more between the baselines: the reading stands 20 points further from the base.
  const int lowGap = low.baseDown.end - low.readingDown.end;
  const int highGap = high.baseDown.end - high.readingDown.end;
  EXPECT_NEAR(highGap - lowGap, 20, 1.5);
}

TEST(EngineRuby, TheReadingIsAlignedOverTheBaseAsTheRubyAsks) {
  if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  const struct {
    const char* align;
    int (*offset)(const DrawnRuby&);  // of the reading from where the alignment puts it
  } cases[] = {
      {"left", [](const DrawnRuby& r) { return r.readingAcross.start - r.baseAcross.start; }},
      {"right", [](const DrawnRuby& r) { return r.readingAcross.end - r.baseAcross.end; }},
      {"center",
       [](const DrawnRuby& r) { return static_cast<int>(r.readingAcross.Middle() - r.baseAcross.Middle()); }},
  };
  for (const auto& aligned : cases) {
    SCOPED_TRACE(aligned.align);
    DrawnRuby ruby;
    ASSERT_TRUE(Find(ConvertTaggedToFile(RubyDocument(aligned.align, 100), "ruby-aligned.pdf"), ruby));
    EXPECT_LE(std::abs(aligned.offset(ruby)), 1);
  }
}

}  // namespace
}  // namespace engine_test
