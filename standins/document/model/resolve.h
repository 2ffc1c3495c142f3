// Properties as they apply: document defaults, styles along their basedOn chains, lists, then direct.
#pragma once

#include <cstdint>
#include <string>

#include "standins/document/model/character_properties.h"
#include "standins/document/model/paragraph_properties.h"

namespace standins::document {

class Document;
class Paragraph;
struct Style;

/// The paragraph's style: its own, else the default paragraph style; null when the file has none.
const Style* ParagraphStyleOf(const Document& document, const Paragraph& paragraph);
/// The paragraph's properties after defaults, its table style (with the conditional formats of the
/// cell's regions: bands, first and last rows and columns, corners), its style chain, its list
/// level and its direct properties.
ParagraphProperties ResolvedParagraphProperties(const Document& document, const Paragraph& paragraph);
/// A run's properties after defaults, the table style, the paragraph style chain, the run's
/// character style chain and `direct`. Theme fonts and colours stay references; see below.
CharacterProperties ResolvedRunProperties(const Document& document, const Paragraph& paragraph,
                                          const CharacterProperties* direct);
/// The properties of text in `characterStyle` (null for none) outside any paragraph: the
/// defaults, the default paragraph style chain, then the character style chain.
CharacterProperties ResolvedStyleRunProperties(const Document& document, const Style* characterStyle);
/// The font of the ASCII slot, with a theme reference replaced by the theme's font.
std::u16string FontNameOf(const Document& document, const CharacterProperties& properties);
/// The font of the complex-script slot likewise, or the ASCII slot's where it names none.
std::u16string ComplexFontNameOf(const Document& document, const CharacterProperties& properties);
/// The colour as 0xRRGGBB with theme colours, tints and shades applied; nullopt for automatic.
std::optional<uint32_t> ColorValueOf(const Document& document, const Color& color);

}  // namespace standins::document
