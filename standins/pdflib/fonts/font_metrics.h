// What the library knows of a font in a file: how its bytes split into codes, the width of each
// code, its height and the Unicode text of its codes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "standins/pdflib/content/geometry.h"
#include "standins/pdflib/fonts/code_widths.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class FontFile;
class ObjectStore;

/// Metrics of one font dictionary.
struct FontMetrics {
  /// 1 for simple fonts, 2 for composite fonts.
  int32_t bytesPerCode = 1;
  /// Glyph-space widths by code.
  CodeWidths widths;
  double defaultWidth = 0;
  /// Glyph space to text space: 1/1000 except for Type 3 fonts.
  Matrix fontMatrix{0.001, 0, 0, 0.001, 0, 0};
  /// Height above and below the baseline, in glyph space.
  double ascent = 800;
  double descent = -200;
  /// Unicode text by code, from the ToUnicode map.
  std::unordered_map<uint32_t, std::u16string> toUnicode;
  /// The base font name, without a subset prefix.
  std::string baseName;
  /// For a font that the library embeds: its file, which gives the widths of glyph codes, and
  /// the text of the glyphs shown so far.
  std::shared_ptr<const FontFile> glyphSource;
  std::shared_ptr<const std::unordered_map<uint32_t, std::u16string>> glyphText;

  /// Calls `visit(code)` for each code of shown bytes, in order; a trailing odd byte of a
  /// composite font shows nothing. No list is built: a run's advance walks its codes on every
  /// query of its box.
  template <typename Visit>
  void ForEachCode(std::string_view bytes, Visit visit) const {
    if (bytesPerCode == 2) {
      for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        visit((static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 8) |
              static_cast<uint8_t>(bytes[i + 1]));
      return;
    }
    for (char byte : bytes) visit(static_cast<uint32_t>(static_cast<uint8_t>(byte)));
  }
  /// The width of a code in text space units per unit of font size.
  double Advance(uint32_t code) const {
    if (glyphSource != nullptr) return GlyphAdvance(code);
    return widths.Find(code).value_or(defaultWidth) * fontMatrix.a;
  }
  /// The Unicode text of shown bytes; codes without a mapping are read as Windows-1252.
  std::u16string Unicode(const std::string& bytes) const;
  /// The same text, appended to `text`, so that a caller can reuse one buffer.
  void AppendUnicode(std::string_view bytes, std::u16string& text) const;

 private:
  double GlyphAdvance(uint32_t glyph) const;
};

/// Reads the metrics of a font dictionary.
FontMetrics ReadFontMetrics(ObjectStore& objects, NodeId font);

/// Parses the mappings of a ToUnicode CMap into `map`.
void ParseToUnicode(const std::string& cmap, std::unordered_map<uint32_t, std::u16string>& map);

}  // namespace standins::pdflib
