#include "standins/layout/cache/paragraph_cache.h"

#include <functional>
#include <iterator>
#include <string_view>

namespace standins::layout {
namespace {

// More paragraphs than a very large document holds; past it the cache starts again.
constexpr size_t kMaximumEntries = 200000;

void Mix(size_t& seed, size_t value) { seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2); }

// `block` with its text in the colours of `like`, where both have the same items.
ParagraphBlock InColoursOf(ParagraphBlock block, const ParagraphBlock& like) {
  for (size_t i = 0; i < block.items.size(); ++i) block.items[i].style.color = like.items[i].style.color;
  ParagraphProperties& properties = block.properties.Edit();
  properties.markStyle.color = like.properties->markStyle.color;
  if (properties.label && like.properties->label)
    properties.label->style.color = like.properties->label->style.color;
  return block;
}

bool SameButTextColour(const ParagraphBlock& a, const ParagraphBlock& b) {
  return a.items.size() == b.items.size() && InColoursOf(a, b) == b;
}

}  // namespace

size_t HashOfParagraph(const ParagraphBlock& block, double boxWidth) {
  size_t seed = std::hash<double>{}(boxWidth);
  Mix(seed, static_cast<size_t>(block.end - block.start));
  Mix(seed, std::hash<double>{}(block.properties->startIndent + 3 * block.properties->firstLineIndent));
  for (const InlineItem& item : block.items) {
    Mix(seed, static_cast<size_t>(item.kind));
    Mix(seed, std::hash<std::u16string_view>{}(item.text));
    Mix(seed, std::hash<double>{}(item.style.size));
  }
  return seed;
}

const CachedLayout* ParagraphCache::Find(const ParagraphBlock& block, double boxWidth) {
  auto found = entries_.find(HashOfParagraph(block, boxWidth));
  if (found == entries_.end()) return nullptr;
  for (Entry& entry : found->second) {
    if (entry.boxWidth == boxWidth && !entry.cached.layout->markersTyped && entry.block == block) {
      entry.pass = pass_;
      return &entry.cached;
    }
  }
  return nullptr;
}

// The hash leaves colours out, so a recoloured paragraph lies among the equal ones.
const CachedLayout* ParagraphCache::FindRecoloured(const ParagraphBlock& block, double boxWidth) const {
  auto found = entries_.find(HashOfParagraph(block, boxWidth));
  if (found == entries_.end()) return nullptr;
  for (const Entry& entry : found->second) {
    if (entry.boxWidth == boxWidth && !entry.cached.layout->markersTyped && entry.cached.markers.empty() &&
        SameButTextColour(entry.block, block))
      return &entry.cached;
  }
  return nullptr;
}

void ParagraphCache::Clear() {
  entries_.clear();
  size_ = 0;
}

void ParagraphCache::DropUnused() {
  for (auto bucket = entries_.begin(); bucket != entries_.end();) {
    size_ -= std::erase_if(bucket->second, [&](const Entry& entry) { return entry.pass != pass_; });
    bucket = bucket->second.empty() ? entries_.erase(bucket) : std::next(bucket);
  }
}

void ParagraphCache::Store(ParagraphBlock block, double boxWidth, CachedLayout layout) {
  if (size_ >= kMaximumEntries) Clear();
  std::vector<Entry>& equal = entries_[HashOfParagraph(block, boxWidth)];
  for (Entry& entry : equal) {
    if (entry.boxWidth == boxWidth && entry.block == block) {
      entry.cached = std::move(layout);
      entry.pass = pass_;
      return;
    }
  }
  equal.push_back(Entry{std::move(block), boxWidth, std::move(layout), pass_});
  ++size_;
}

}  // namespace standins::layout
