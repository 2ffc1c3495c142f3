#include "standins/layout/cache/paragraph_cache.h"

#include <cassert>
#include <functional>
#include <iterator>
#include <string_view>
#include <utility>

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

bool SameButColour(const std::vector<InlineItem>& a, const std::vector<InlineItem>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    InlineItem recoloured = a[i];
    recoloured.style.color = b[i].style.color;
    if (!(recoloured == b[i])) return false;
  }
  return true;
}

// Lines that hold no markers take any; lines made with markers serve only for the same ones,
// whatever their colour. Markers typed into lines later leave no trace of where they went.
bool ServesRecoloured(const CachedLayout& cached, const std::vector<InlineItem>& markers) {
  if (cached.layout->markersTyped) return false;
  return cached.markers.empty() || SameButColour(cached.markers, markers);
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

ParagraphKey::ParagraphKey(const ParagraphBlock& block, double boxWidth)
    : block(block), boxWidth(boxWidth), hash(HashOfParagraph(block, boxWidth)) {}

ParagraphCache::Entry* ParagraphCache::EqualEntry(const ParagraphKey& key) {
  auto found = entries_.find(key.hash);
  if (found == entries_.end()) return nullptr;
  for (Entry& entry : found->second) {
    if (entry.boxWidth == key.boxWidth && entry.block == key.block) return &entry;
  }
  return nullptr;
}

// The paragraph's own layout where it is kept and whole; another equal one's serves for a copy.
const CachedLayout* ParagraphCache::Find(const ParagraphKey& key, StoryId story, Position start) {
  Entry* entry = EqualEntry(key);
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
const CachedLayout* ParagraphCache::FindRecoloured(const ParagraphKey& key,
                                                   const std::vector<InlineItem>& markers) const {
  auto found = entries_.find(key.hash);
  if (found == entries_.end()) return nullptr;
  for (const Entry& entry : found->second) {
    if (entry.boxWidth != key.boxWidth || !SameButTextColour(entry.block, key.block)) continue;
    for (const auto& [owner, kept] : entry.layouts) {
      if (ServesRecoloured(kept.cached, markers)) return &kept.cached;
    }
  }
  return nullptr;
}

// The pages of the last layout let go of their paragraphs before the next layout starts, so a
// count of one says that the cache alone holds these lines.
std::optional<CachedLayout> ParagraphCache::TakeRecoloured(const ParagraphKey& key,
                                                           const std::vector<InlineItem>& markers) {
  auto found = entries_.find(key.hash);
  if (found == entries_.end()) return std::nullopt;
  for (Entry& entry : found->second) {
    if (entry.boxWidth != key.boxWidth || !SameButTextColour(entry.block, key.block)) continue;
    for (auto kept = entry.layouts.begin(); kept != entry.layouts.end(); ++kept) {
      if (!ServesRecoloured(kept->second.cached, markers)) continue;
      if (kept->second.cached.layout.use_count() != 1) return std::nullopt;
      CachedLayout taken = std::move(kept->second.cached);
      entry.layouts.erase(kept);
      EraseIfEmpty(key.hash, entry);
      return taken;
    }
  }
  return std::nullopt;
}

void ParagraphCache::EraseIfEmpty(size_t hash, const Entry& entry) {
  if (!entry.layouts.empty()) return;
  std::vector<Entry>& bucket = entries_[hash];
  std::erase_if(bucket, [&entry](const Entry& other) { return &other == &entry; });
  --size_;
  if (bucket.empty()) entries_.erase(hash);
}

void ParagraphCache::Clear() {
  cleared_.Release(std::exchange(entries_, {}));
  size_ = 0;
}

// Lines that markers were typed into serve no request, so the pass that starts would only drop
// them at its end: they go before it lays out their paragraphs again.
void ParagraphCache::BeginPass() {
  ++pass_;
  DropWhere([](const Kept& kept) { return kept.cached.layout->markersTyped; });
}

void ParagraphCache::DropUnused() {
  DropWhere([this](const Kept& kept) { return kept.pass != pass_; });
}

void ParagraphCache::DropWhere(const std::function<bool(const Kept&)>& drops) {
  for (auto bucket = entries_.begin(); bucket != entries_.end();) {
    for (Entry& entry : bucket->second)
      std::erase_if(entry.layouts, [&drops](const auto& owned) { return drops(owned.second); });
    size_ -= std::erase_if(bucket->second, [](const Entry& entry) { return entry.layouts.empty(); });
    bucket = bucket->second.empty() ? entries_.erase(bucket) : std::next(bucket);
  }
}

void ParagraphCache::Store(const ParagraphKey& key, ParagraphBlock&& block, CachedLayout layout) {
  assert(&block == &key.block);
  if (size_ >= kMaximumEntries) Clear();
  const Owner owner{layout.story, layout.layout->start};
  if (Entry* entry = EqualEntry(key)) {
    entry->layouts.insert_or_assign(owner, Kept{std::move(layout), pass_});
    return;
  }
  Entry& entry = entries_[key.hash].emplace_back(Entry{std::move(block), key.boxWidth, {}});
  entry.layouts.emplace(owner, Kept{std::move(layout), pass_});
  ++size_;
}

}  // namespace standins::layout
