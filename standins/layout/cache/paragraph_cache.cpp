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

ParagraphCache::Entry* ParagraphCache::EqualEntry(const ParagraphBlock& block, double boxWidth) {
  auto found = entries_.find(HashOfParagraph(block, boxWidth));
  if (found == entries_.end()) return nullptr;
  for (Entry& entry : found->second) {
    if (entry.boxWidth == boxWidth && entry.block == block) return &entry;
  }
  return nullptr;
}

// The paragraph's own layout where it is kept and whole; another equal one's serves for a copy.
const CachedLayout* ParagraphCache::Find(const ParagraphBlock& block, double boxWidth, StoryId story,
                                         Position start) {
  Entry* entry = EqualEntry(block, boxWidth);
  if (entry == nullptr) return nullptr;
  auto own = entry->layouts.find(Owner{story, start});
  if (own != entry->layouts.end() && !own->second.cached.layout->markersTyped &&
      own->second.cached.IsLayoutOf(story, start)) {
    own->second.pass = pass_;
    return &own->second.cached;
  }
  for (auto& [owner, kept] : entry->layouts) {
    if (!kept.cached.layout->markersTyped) return &kept.cached;
  }
  return nullptr;
}

// The hash leaves colours out, so a recoloured paragraph lies among the equal ones.
const CachedLayout* ParagraphCache::FindRecoloured(const ParagraphBlock& block, double boxWidth) const {
  auto found = entries_.find(HashOfParagraph(block, boxWidth));
  if (found == entries_.end()) return nullptr;
  for (const Entry& entry : found->second) {
    if (entry.boxWidth != boxWidth || !SameButTextColour(entry.block, block)) continue;
    for (const auto& [owner, kept] : entry.layouts) {
      if (!kept.cached.layout->markersTyped && kept.cached.markers.empty()) return &kept.cached;
    }
  }
  return nullptr;
}

void ParagraphCache::Clear() {
  entries_.clear();
  size_ = 0;
}

void ParagraphCache::DropUnused() {
  for (auto bucket = entries_.begin(); bucket != entries_.end();) {
    for (Entry& entry : bucket->second)
      std::erase_if(entry.layouts, [&](const auto& owned) { return owned.second.pass != pass_; });
    size_ -= std::erase_if(bucket->second, [](const Entry& entry) { return entry.layouts.empty(); });
    bucket = bucket->second.empty() ? entries_.erase(bucket) : std::next(bucket);
  }
}

void ParagraphCache::Store(ParagraphBlock block, double boxWidth, CachedLayout layout) {
  if (size_ >= kMaximumEntries) Clear();
  const Owner owner{layout.story, layout.layout->start};
  if (Entry* entry = EqualEntry(block, boxWidth)) {
    entry->layouts.insert_or_assign(owner, Kept{std::move(layout), pass_});
    return;
  }
  Entry& entry =
      entries_[HashOfParagraph(block, boxWidth)].emplace_back(Entry{std::move(block), boxWidth, {}});
  entry.layouts.emplace(owner, Kept{std::move(layout), pass_});
  ++size_;
}

}  // namespace standins::layout
