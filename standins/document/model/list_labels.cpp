/*
 * Counts a story's list paragraphs in one forward pass and stores the finished label of each under
 * the paragraph's address. Counters belong to the abstract numbering, so instances that share one
 * continue each other's count. For each paragraph the order matters: start overrides first, then
 * its own level, then the levels below and above, and only then the label text.
 */
#include "standins/document/model/list_labels.h"

#include <array>
#include <map>
#include <set>

#include "standins/document/model/block_walk.h"
#include "standins/document/model/document.h"
#include "standins/document/model/resolve.h"

namespace standins::document {
namespace {

using Counters = std::array<int32_t, kListLevels>;

/// Replaces %1..%9 in the level's pattern with the counters of those levels.
std::u16string Expand(const Numbering& numbering, int32_t numId, const NumberingLevel& level,
                      const Counters& counters) {
  if (level.format == "bullet") return level.text;
  std::u16string label;
  for (size_t i = 0; i < level.text.size(); ++i) {
    const char16_t c = level.text[i];
    // The digit after '%' is consumed with it and gives an index of 0 to 8, so it stays inside
    // `counters`. A '%' before anything else is copied as it stands. With counters 2 and 3,
    // "%1.%2)" becomes "2.3)".
    if (c == u'%' && i + 1 < level.text.size() && level.text[i + 1] >= u'1' && level.text[i + 1] <= u'9') {
      const int32_t which = level.text[++i] - u'1';
      const NumberingLevel* shown = numbering.Level(numId, which);
      const std::string format = level.legal || !shown ? "decimal" : shown->format;
      label += FormatListNumber(counters[static_cast<size_t>(which)], format);
    } else {
      label += c;
    }
  }
  return label;
}

}  // namespace

ListLabels::ListLabels(const Document& document, const Story& story) {
  const Numbering& numbering = document.Lists();
  std::map<int32_t, Counters> byAbstract;
  std::map<int32_t, std::array<bool, kListLevels>> used;  // by abstract: levels met since their last restart
  std::set<int32_t> startedInstances;
  for (int32_t i = 0; i < story.ParagraphCount(); ++i) {
    const Paragraph& paragraph = *story.ParagraphAt(i);
    // Row marks are skipped before any counter is touched, so they never use up a number.
    if (paragraph.mark == ParagraphMark::Row) continue;
    const ParagraphProperties resolved = ResolvedParagraphProperties(document, paragraph);
    if (!resolved.numbering || !resolved.numbering->numId || *resolved.numbering->numId == 0) continue;
    const int32_t numId = *resolved.numbering->numId;
    const int32_t levelIndex = std::clamp(resolved.numbering->level.value_or(0), 0, kListLevels - 1);
    const NumberingLevel* level = numbering.Level(numId, levelIndex);
    const auto instance = numbering.instances.find(numId);
    if (!level || instance == numbering.instances.end()) continue;
    Counters& counters = byAbstract[instance->second.abstractId];
    auto& seen = used[instance->second.abstractId];
    if (startedInstances.insert(numId).second) {
      // A w:num with start overrides restarts its levels where it is first used.
      for (int32_t l = 0; l < kListLevels; ++l) {
        if (const auto& start = instance->second.startOverride[static_cast<size_t>(l)]) {
          // One less than the start, with the level marked as seen, because the step below adds
          // one: an override of 5 stores 4, and a paragraph counted next at that level shows 5.
          counters[static_cast<size_t>(l)] = *start - 1;
          seen[static_cast<size_t>(l)] = true;
        }
      }
    }
    const size_t slot = static_cast<size_t>(levelIndex);
    counters[slot] = seen[slot] ? counters[slot] + 1 : level->start;
    seen[slot] = true;
    for (int32_t deeper = levelIndex + 1; deeper < kListLevels; ++deeper) {
      const NumberingLevel* below = numbering.Level(numId, deeper);
      // `restartAfter` is 1-based and `levelIndex` 0-based. A value of 1 restarts the deeper level
      // after index 0 (1 > 0) but not after index 1; a value of 0 never restarts it.
      if (!below || !below->restartAfter || *below->restartAfter > levelIndex)
        seen[static_cast<size_t>(deeper)] = false;
    }
    for (int32_t upper = 0; upper < levelIndex; ++upper) {
      if (!seen[static_cast<size_t>(upper)]) {
        const NumberingLevel* above = numbering.Level(numId, upper);
        // A skipped upper level shows its start value but stays unseen, so the first real
        // paragraph there still gets that value and not the next one.
        counters[static_cast<size_t>(upper)] = above ? above->start : 1;
      }
    }
    labels_[&paragraph] = Expand(numbering, numId, *level, counters);
  }
}

std::u16string ListLabels::LabelOf(const Paragraph& paragraph) const {
  const auto found = labels_.find(&paragraph);
  return found == labels_.end() ? std::u16string() : found->second;
}

}  // namespace standins::document
