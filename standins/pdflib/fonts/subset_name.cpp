/*
 * Derives a six-letter tag from a glyph set and strips such a tag from a name.
 */
#include "standins/pdflib/fonts/subset_name.h"

#include <functional>

namespace standins::pdflib {
namespace {

constexpr size_t kTagLength = 6;

}  // namespace

std::string SubsetName(const std::set<uint32_t>& glyphs, std::string_view baseName) {
  size_t hash = 0;
  // The set iterates in ascending order, so equal glyph sets give equal tags; an empty set gives
  // AAAAAA.
  for (uint32_t glyph : glyphs) hash = hash * 31 + std::hash<uint32_t>{}(glyph);
  std::string name;
  for (size_t i = 0; i < kTagLength; ++i, hash /= 26) name.push_back(static_cast<char>('A' + hash % 26));
  return name + "+" + std::string(baseName);
}

// A name without a well-formed tag comes back unchanged; the result is a view of the caller's
// characters.
std::string_view WithoutSubsetTag(std::string_view name) {
  if (name.size() <= kTagLength || name[kTagLength] != '+') return name;
  for (size_t i = 0; i < kTagLength; ++i) {
    if (name[i] < 'A' || name[i] > 'Z') return name;
  }
  return name.substr(kTagLength + 1);
}

}  // namespace standins::pdflib
