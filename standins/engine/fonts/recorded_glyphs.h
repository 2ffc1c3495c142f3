// The glyphs that one font of a conversion shows: the width and the text of each, found by
// glyph id without a search, listed in ascending glyph order for the font's /W array and
// ToUnicode map.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace standins::engine {

/// The width and text of every glyph a font shows.
class RecordedGlyphs {
 public:
  bool Contains(uint32_t glyph) const { return Find(glyph) != nullptr; }
  /// Whether `glyph` is recorded with exactly `text`.
  bool Holds(uint32_t glyph, std::u16string_view text) const {
    const Entry* entry = Find(glyph);
    return entry != nullptr && entry->text == text;
  }
  /// The width of a recorded glyph in thousandths of the font size; 0 for any other.
  double WidthOf(uint32_t glyph) const {
    const Entry* entry = Find(glyph);
    return entry == nullptr ? 0 : entry->width;
  }
  /// Records a glyph that is not recorded yet.
  void Add(uint32_t glyph, double width, std::u16string_view text);
  /// Gives a recorded glyph another text.
  void SetText(uint32_t glyph, std::u16string_view text) { entries_[slots_[glyph] - 1].text = text; }

  /// The recorded glyphs, ascending.
  std::set<uint32_t> Glyphs() const;
  /// The recorded glyphs with their widths, ascending.
  std::map<uint32_t, double> Widths() const;
  /// The recorded glyphs with their texts, ascending.
  std::map<uint32_t, std::u16string> Texts() const;

 private:
  struct Entry {
    double width = 0;
    std::u16string text;
  };
  /// A slot of `slots_` that holds no glyph.
  static constexpr uint32_t kNoEntry = 0;

  const Entry* Find(uint32_t glyph) const {
    if (glyph >= slots_.size() || slots_[glyph] == kNoEntry) return nullptr;
    return &entries_[slots_[glyph] - 1];
  }
  /// Calls `visit(glyph, entry)` for every recorded glyph, ascending.
  template <typename Visit>
  void ForEach(const Visit& visit) const {
    for (uint32_t glyph = 0; glyph < slots_.size(); ++glyph)
      if (slots_[glyph] != kNoEntry) visit(glyph, entries_[slots_[glyph] - 1]);
  }

  /// Per glyph id, one more than its entry's index, or kNoEntry.
  std::vector<uint32_t> slots_;
  /// In the order the glyphs were recorded.
  std::vector<Entry> entries_;
};

}  // namespace standins::engine
