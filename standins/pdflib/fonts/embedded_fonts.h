// Fonts that the library embeds: TrueType and OpenType files shown through two-byte glyph codes
// (Identity-H), written at the save as subsets with their widths and a ToUnicode map.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "standins/pdflib/fonts/font_metrics.h"
#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class Document;

/// A shaped glyph and the text it stands for (empty for a glyph that continues a cluster).
struct ShownGlyph {
  uint32_t glyph = 0;
  std::u16string text;
};

/// The font dictionary of a font file in a document, made once per file and face.
NodeId EmbedFontFile(Document& document, const std::string& path, uint32_t faceIndex = 0);
/// The bytes that show glyphs in an embedded font; the glyphs are recorded for the subset and
/// their text for the ToUnicode map.
std::string ShowGlyphs(Document& document, NodeId font, const std::vector<ShownGlyph>& glyphs);
/// The metrics of an embedded font, or nothing for a font that the library did not embed.
std::optional<FontMetrics> EmbeddedFontMetrics(const Document& document, NodeId font);
/// Writes the subsets, widths and ToUnicode maps of every embedded font; done before a save.
void FinishEmbeddedFonts(Document& document);

}  // namespace standins::pdflib
