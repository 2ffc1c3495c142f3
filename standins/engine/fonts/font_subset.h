// A subset of a font file that keeps the glyphs a document shows, under their own glyph ids.
#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace standins::engine {

/// The subset's font program and what the PDF says of it.
struct FontSubset {
  std::string program;
  /// Whether the program holds CFF outlines (embedded as OpenType) rather than TrueType ones.
  bool cff = false;
  /// The PostScript name of the face.
  std::string postScriptName;
  /// One bit per glyph id, highest bit first, for every glyph the program holds: the CIDSet of
  /// a CID font whose CIDs are glyph ids.
  std::string glyphSet;
};

/// Subsets face `index` of the file at `path` to `glyphs`; throws std::runtime_error when the
/// file cannot be read or subset.
FontSubset SubsetFont(const std::string& path, uint32_t index, const std::set<uint32_t>& glyphs);

}  // namespace standins::engine
