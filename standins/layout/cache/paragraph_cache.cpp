#include "standins/layout/cache/paragraph_cache.h"

#include <functional>
#include <string_view>

namespace standins::layout {
namespace {

// More paragraphs than a very large document holds; past it the cache starts again.
constexpr size_t kMaximumEntries = 200000;

void Mix(size_t& seed, size_t value) { seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2); }

}  // namespace

size_t HashOfParagraph(const ParagraphBlock& block, double boxWidth) {
  size_t seed = std::hash<double>{}(boxWidth);
  Mix(seed, static_cast<size_t>(block.end - block.start));
  Mix(seed, std::hash<double>{}(block.properties.startIndent + 3 * block.properties.firstLineIndent));
  for (const InlineItem& item : block.items) {
    Mix(seed, static_cast<size_t>(item.kind));
    Mix(seed, std::hash<std::u16string_view>{}(item.text));
    Mix(seed, std::hash<double>{}(item.style.size));
  }
  return seed;
}

const CachedLayout* ParagraphCache::Find(const ParagraphBlock& block, double boxWidth) const {
  auto found = entries_.find(HashOfParagraph(block, boxWidth));
  if (found == entries_.end()) return nullptr;
  for (const Entry& entry : found->second) {
    if (entry.boxWidth == boxWidth && !entry.cached.layout->markersTyped && entry.block == block)
      return &entry.cached;
  }
  return nullptr;
}

void ParagraphCache::Store(ParagraphBlock block, double boxWidth, CachedLayout layout) {
  if (size_ >= kMaximumEntries) {
    entries_.clear();
    size_ = 0;
  }
  std::vector<Entry>& equal = entries_[HashOfParagraph(block, boxWidth)];
  for (Entry& entry : equal) {
    if (entry.boxWidth == boxWidth && entry.block == block) {
      entry.cached = std::move(layout);
      return;
    }
  }
  equal.push_back(Entry{std::move(block), boxWidth, std::move(layout)});
  ++size_;
}

}  // namespace standins::layout
