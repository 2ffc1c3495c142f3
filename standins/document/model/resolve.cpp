/*
 * Works out the formatting that takes effect by starting from the document defaults and overlaying
 * each layer, weakest first, so the order of the OverlayWith calls is the order of precedence.
 * Paragraph and run resolution both pass through the table style and the paragraph style chain;
 * list levels affect paragraphs only. Theme references survive the merging, and the font and
 * colour functions look them up afterwards from the merged properties. Results are returned by
 * value and not cached here, so each call walks the chains again.
 */
#include "standins/document/model/resolve.h"

#include <vector>

#include "standins/document/model/document.h"
#include "standins/document/model/table_regions.h"

namespace standins::document {
namespace {

// Null for a paragraph outside a table, which makes callers skip the table layer. A containing
// cell must already be linked to its row and table, as both are dereferenced unchecked.
const Style* TableStyleOf(const Document& document, const Paragraph& paragraph) {
  const Cell* cell = paragraph.ContainingCell();
  return cell ? TableStyleOf(document, *cell->GetRow()->GetTable()) : nullptr;
}

const NumberingLevel* ListLevelOf(const Document& document, const std::optional<NumberingRef>& numbering) {
  // A reference without a numId names no list; one without a level means level 0.
  if (!numbering || !numbering->numId) return nullptr;
  return document.Lists().Level(*numbering->numId, numbering->level.value_or(0));
}

/// Lays the indents that `styles` set, weakest first, over `resolved`, and nothing else of them.
void OverlayStyleIndents(ParagraphProperties& resolved, const StyleChain& styles) {
  for (const Style* style : styles) {
    ParagraphProperties indents;
    // Copying the indentation into an otherwise empty set keeps the overlay from touching the
    // spacing, tabs or numbering already resolved.
    indents.indentation = style->paragraph.indentation;
    resolved.OverlayWith(indents);
  }
}

/// Conditional formats of a table style that apply to the paragraph's cell, weakest first.
std::vector<const ConditionalFormat*> ConditionsFor(const Style& style, const Paragraph& paragraph) {
  const Cell* cell = paragraph.ContainingCell();
  return cell ? ConditionsFor(style, *cell) : std::vector<const ConditionalFormat*>{};
}

uint8_t Channel(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xFF); }

// Tint blends each channel towards white and shade scales it towards black, tint first. The value
// is the share of the colour that is kept: for channel 100, a tint of 51 (a fifth) gives 20 + 204
// = 224, and a shade of 51 gives 20.
uint32_t Tinted(uint32_t rgb, std::optional<uint8_t> tint, std::optional<uint8_t> shade) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    double value = Channel(rgb, shift);
    if (tint) value = value * *tint / 255.0 + 255.0 * (1.0 - *tint / 255.0);
    if (shade) value = value * *shade / 255.0;
    // Adding 0.5 makes the truncating cast round to nearest, and the clamp keeps a channel from
    // spilling into its neighbour's bits.
    out |= static_cast<uint32_t>(std::clamp(value + 0.5, 0.0, 255.0)) << shift;
  }
  return out;
}

}  // namespace

// An id that matches no style is treated like a missing one and falls back to the default.
const Style* ParagraphStyleOf(const Document& document, const Paragraph& paragraph) {
  if (paragraph.properties.styleId) {
    if (const Style* style = document.Styles().ById(*paragraph.properties.styleId)) return style;
  }
  return document.Styles().DefaultOf(StyleType::Paragraph);
}

ParagraphProperties ResolvedParagraphProperties(const Document& document, const Paragraph& paragraph) {
  ParagraphProperties resolved = document.Styles().defaultParagraph;
  if (const Style* table = TableStyleOf(document, paragraph)) {
    for (const Style* style : StyleChainOf(table)) {
      resolved.OverlayWith(style->paragraph);
      // Conditional formats follow the style that defines them, so a derived table style's plain
      // properties still override the conditional formats of its base.
      for (const ConditionalFormat* format : ConditionsFor(*style, paragraph))
        resolved.OverlayWith(format->paragraph);
    }
  }
  const Style* paragraphStyle = ParagraphStyleOf(document, paragraph);
  const StyleChain styles = StyleChainOf(paragraphStyle);
  for (const Style* style : styles) resolved.OverlayWith(style->paragraph);
  // The list may come from the style; its level's indents sit under the direct properties.
  const bool listFromStyle = !paragraph.properties.numbering;
  // By now `resolved` holds whatever numbering the layers below gave. Say the level indents left
  // by 720 and the style by 360: a list set directly on the paragraph yields 720, one inherited
  // from the style yields 360.
  if (const NumberingLevel* level =
          ListLevelOf(document, listFromStyle ? resolved.numbering : paragraph.properties.numbering)) {
    resolved.OverlayWith(level->paragraph);
    // A style that brings its own list keeps the indents it sets over those of the list's level.
    if (listFromStyle) OverlayStyleIndents(resolved, styles);
  }
  // Direct properties come last, so an indent written on the paragraph beats both the list level
  // and the style.
  resolved.OverlayWith(paragraph.properties);
  // Records the style actually used, which may be the default, in place of an id left by a layer
  // or one that matches no style.
  resolved.styleId = paragraphStyle ? paragraphStyle->id : u"";
  return resolved;
}

// A null `direct` gives the formatting of text with no settings of its own. The layers must match
// those of the paragraph version up to the style chain, so that table and style formatting agree.
CharacterProperties ResolvedRunProperties(const Document& document, const Paragraph& paragraph,
                                          const CharacterProperties* direct) {
  CharacterProperties resolved = document.Styles().defaultCharacter;
  if (const Style* table = TableStyleOf(document, paragraph)) {
    for (const Style* style : StyleChainOf(table)) {
      resolved.OverlayWith(style->character);
      for (const ConditionalFormat* format : ConditionsFor(*style, paragraph))
        resolved.OverlayWith(format->character);
    }
  }
  for (const Style* style : StyleChainOf(ParagraphStyleOf(document, paragraph)))
    resolved.OverlayWith(style->character);
  // The character style goes under the run's direct formatting but over the paragraph style. Only
  // the id in `direct` is consulted here.
  if (direct && direct->styleId) {
    for (const Style* style : StyleChainOf(document.Styles().ById(*direct->styleId)))
      resolved.OverlayWith(style->character);
  }
  if (direct) resolved.OverlayWith(*direct);
  return resolved;
}

// With no paragraph to ask, the default paragraph style stands in for its style, and no table
// layer applies.
CharacterProperties ResolvedStyleRunProperties(const Document& document, const Style* characterStyle) {
  CharacterProperties resolved = document.Styles().defaultCharacter;
  for (const Style* style : StyleChainOf(document.Styles().DefaultOf(StyleType::Paragraph)))
    resolved.OverlayWith(style->character);
  for (const Style* style : StyleChainOf(characterStyle)) resolved.OverlayWith(style->character);
  return resolved;
}

namespace {

// A theme reference beats a literal name, which serves only when the theme yields no font. The
// result is empty when neither gives one.
std::u16string SlotFontName(const Document& document, const FontSlot& slot) {
  if (slot.theme) {
    std::u16string themed = document.GetTheme().Font(*slot.theme);
    if (!themed.empty()) return themed;
  }
  return slot.name.value_or(u"");
}

}  // namespace

std::u16string FontNameOf(const Document& document, const CharacterProperties& properties) {
  return SlotFontName(document, properties.ascii);
}

std::u16string ComplexFontNameOf(const Document& document, const CharacterProperties& properties) {
  std::u16string complex = SlotFontName(document, properties.complex);
  return complex.empty() ? FontNameOf(document, properties) : complex;
}

std::optional<uint32_t> ColorValueOf(const Document& document, const Color& color) {
  if (color.theme) {
    // A theme colour takes precedence over the stored value; a name the theme does not have falls
    // through to the automatic flag and then to `rgb`.
    if (const auto base = document.GetTheme().ColorOf(color.theme->name)) {
      return Tinted(*base, color.theme->tint, color.theme->shade);
    }
  }
  // Checked before `rgb`, so an automatic colour reports none even if a value is stored beside it.
  if (color.automatic) return std::nullopt;
  return color.rgb;
}

}  // namespace standins::document
