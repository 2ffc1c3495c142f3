// Lines of paragraphs laid out before, found again by content, so that laying a document out
// again after an edit shapes only the paragraphs that changed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/paragraphs/paragraph_layout.h"
#include "standins/layout/position.h"
#include "standins/layout/shaping/background_release.h"

namespace standins::layout {

/// A layout kept in the cache, with the story of the paragraph it was made for: together with
/// the layout's start, they tell whether a request is for that very paragraph again. Its lines
/// hold the paragraph's marker runs, which were typed into them as they were made.
struct CachedLayout {
  std::shared_ptr<ParagraphLayout> layout;
  StoryId story;
  std::vector<InlineItem> markers;  ///< Positions counted from the paragraph's start, in story order.

  /// Whether this is the layout of the paragraph of `owner` that starts at `start`.
  bool IsLayoutOf(StoryId owner, Position start) const { return story == owner && layout->start == start; }
};

/// A paragraph without its marker runs and the width it is asked at, with the hash that the
/// cache files them under: worked out once for all the look-ups and the store of one request.
struct ParagraphKey {
  ParagraphKey(const ParagraphBlock& block, double boxWidth);

  const ParagraphBlock& block;
  double boxWidth;
  size_t hash;
};

/// Layouts of paragraphs, keyed by their content without marker runs and by width, and within
/// that by the paragraph they were made for: equal paragraphs each keep their own layout, so that
/// a layout again gives every one of them the lines it had. The cache shares the layouts that the
/// pages show, marker runs and all, rather than keeping copies of their lines; one that a marker
/// was typed into or deleted from since is passed over. It keeps what the last layout of the
/// document used and nothing more.
class ParagraphCache {
 public:
  /// The layout stored for the paragraph of `story` that starts at `start` when it equals the
  /// key's, else one stored for an equal paragraph, at the same width; or null.
  const CachedLayout* Find(const ParagraphKey& key, StoryId story, Position start);
  /// The layout stored for a paragraph that differs from the key's only in the colour of its
  /// text (which moves nothing), at the same width, or null. Its lines hold no marker runs, or
  /// `markers` (those of the paragraph asked for) in other colours.
  const CachedLayout* FindRecoloured(const ParagraphKey& key, const std::vector<InlineItem>& markers) const;
  /// Such a layout, taken out of the cache when nothing else holds it, so that the caller can
  /// recolour its lines in place instead of copying them; none when none is stored or another
  /// holder shares it.
  std::optional<CachedLayout> TakeRecoloured(const ParagraphKey& key, const std::vector<InlineItem>& markers);
  /// Keeps `layout` for the key's paragraph at its width, in place of a layout kept before for
  /// the paragraph that `layout` was made for. `block` is the very paragraph the key names,
  /// handed over to be kept.
  void Store(const ParagraphKey& key, ParagraphBlock&& block, CachedLayout layout);
  /// Distinct paragraphs kept: equal ones count once.
  size_t Size() const { return size_; }
  /// Drops every layout kept: their lines may no longer hold what drawing needs.
  void Clear();

  /// Starts a layout of the whole document, and drops the layouts that markers were typed into
  /// since they were kept.
  void BeginPass();
  /// Drops every layout that the pass now ending neither found nor stored: no page shows it any
  /// more, and a paragraph that changes back is rare.
  void DropUnused();

 private:
  /// The paragraph a layout was made for: its story and its start when it was stored.
  using Owner = std::pair<StoryId, Position>;
  struct Kept {
    CachedLayout cached;
    uint64_t pass = 0;  ///< The last pass that found or stored it.
  };
  struct Entry {
    ParagraphBlock block;
    double boxWidth;
    std::map<Owner, Kept> layouts;  ///< Never empty.
  };

  Entry* EqualEntry(const ParagraphKey& key);
  /// Drops every layout kept that `drops` says, and the entries left without one.
  void DropWhere(const std::function<bool(const Kept&)>& drops);
  /// Removes `entry` from its bucket when its last layout went.
  void EraseIfEmpty(size_t hash, const Entry& entry);

  using Entries = std::unordered_map<size_t, std::vector<Entry>>;

  Entries entries_;
  /// Entries cleared, freed on a shaping thread while the drawing that cleared them goes on. The
  /// layouts they share with the pages stay with the pages.
  BackgroundRelease<Entries> cleared_;
  size_t size_ = 0;
  uint64_t pass_ = 0;
};

/// One layout of the whole document through `cache`: what it did not use is dropped at its end.
class CachePass {
 public:
  explicit CachePass(ParagraphCache& cache) : cache_(cache) { cache_.BeginPass(); }
  ~CachePass() { cache_.DropUnused(); }
  CachePass(const CachePass&) = delete;
  CachePass& operator=(const CachePass&) = delete;

 private:
  ParagraphCache& cache_;
};

/// A hash of everything in `block` that shapes its lines.
size_t HashOfParagraph(const ParagraphBlock& block, double boxWidth);

}  // namespace standins::layout
