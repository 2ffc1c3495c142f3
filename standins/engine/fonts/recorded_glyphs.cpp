#include "standins/engine/fonts/recorded_glyphs.h"

namespace standins::engine {

void RecordedGlyphs::Add(uint32_t glyph, double width, std::u16string_view text) {
  if (glyph >= slots_.size()) slots_.resize(glyph + 1, kNoEntry);
  entries_.push_back({width, std::u16string(text)});
  slots_[glyph] = static_cast<uint32_t>(entries_.size());
}

std::set<uint32_t> RecordedGlyphs::Glyphs() const {
  std::set<uint32_t> glyphs;
  ForEach([&](uint32_t glyph, const Entry&) { glyphs.insert(glyphs.end(), glyph); });
  return glyphs;
}

std::map<uint32_t, double> RecordedGlyphs::Widths() const {
  std::map<uint32_t, double> widths;
  ForEach([&](uint32_t glyph, const Entry& entry) { widths.emplace_hint(widths.end(), glyph, entry.width); });
  return widths;
}

std::map<uint32_t, std::u16string> RecordedGlyphs::Texts() const {
  std::map<uint32_t, std::u16string> texts;
  ForEach([&](uint32_t glyph, const Entry& entry) { texts.emplace_hint(texts.end(), glyph, entry.text); });
  return texts;
}

}  // namespace standins::engine
