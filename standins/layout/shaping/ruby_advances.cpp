/*
 * Walks the shaped clusters once, gathering those of one ruby group until the group changes, then
 * rewrites their advances and clears the break opportunities between them. The gathered pointers
 * aim into the paragraph's own cluster list, so that list must not grow or be reordered during the
 * walk.
 */
#include "standins/layout/shaping/ruby_advances.h"

#include <algorithm>

namespace standins::layout {
namespace {

/// The clusters of one ruby, in logical order.
struct RubyClusters {
  std::vector<ShapedCluster*> reading;
  std::vector<ShapedCluster*> base;
};

const RubyMember& MemberOf(const std::vector<InlineItem>& items, const ShapedParagraph& shaped,
                           const ShapedCluster& cluster) {
  return items[static_cast<size_t>(shaped.text.itemOf[static_cast<size_t>(cluster.textStart)])].ruby;
}

double WidthOf(const std::vector<ShapedCluster*>& clusters) {
  double width = 0;
  for (const ShapedCluster* cluster : clusters) width += cluster->advance;
  return width;
}

void Fit(RubyClusters& ruby) {
  if (ruby.reading.empty()) return;
  // A reading of 14 over a base of 10 gives 2: the reading's first cluster gets 2 and the base's
  // last gains 2, 14 in all. A wider base gives 0 and keeps its own width.
  const double spare = std::max(0.0, WidthOf(ruby.reading) - WidthOf(ruby.base)) / 2;
  for (ShapedCluster* cluster : ruby.reading) cluster->advance = 0;
  // Without a base, spare is half the reading, so twice that restores its full width.
  if (ruby.base.empty()) {
    ruby.reading.front()->advance = 2 * spare;
    return;
  }
  ruby.reading.front()->advance = spare;
  ruby.base.back()->advance += spare;
}

void KeepOnOneLine(const RubyClusters& ruby, ShapedParagraph& shaped) {
  // The reading comes before its base in the text.
  std::vector<ShapedCluster*> all = ruby.reading;
  all.insert(all.end(), ruby.base.begin(), ruby.base.end());
  // Starting at 1 leaves the entries of the ruby's first cluster as they were found.
  for (size_t i = 1; i < all.size(); ++i) {
    for (int32_t unit = all[i]->textStart; unit < all[i]->textStart + all[i]->textLength; ++unit)
      shaped.breaks[static_cast<size_t>(unit)] = BreakOpportunity::None;
  }
}

}  // namespace

void FitRubyAdvances(const std::vector<InlineItem>& items, ShapedParagraph& shaped) {
  RubyClusters ruby;
  int32_t group = -1;
  auto finish = [&] {
    Fit(ruby);
    KeepOnOneLine(ruby, shaped);
    ruby = RubyClusters{};
  };
  for (ShapedCluster& cluster : shaped.clusters) {
    const RubyMember& member = MemberOf(items, shaped, cluster);
    if (member.group != group) {
      // With nothing gathered this changes nothing.
      finish();
      group = member.group;
    }
    if (member.part == RubyPart::Reading) ruby.reading.push_back(&cluster);
    if (member.part == RubyPart::Base) ruby.base.push_back(&cluster);
  }
  // No change of group follows the last ruby, so it is finished here.
  finish();
}

}  // namespace standins::layout
