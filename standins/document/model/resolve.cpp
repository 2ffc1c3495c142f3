#include "standins/document/model/resolve.h"

#include <vector>

#include "standins/document/model/document.h"
#include "standins/document/package/limits.h"

namespace standins::document {
namespace {

/// The chain from the root style down to `style`.
std::vector<const Style*> ChainOf(const Style* style) {
  std::vector<const Style*> chain;
  for (; style && chain.size() < static_cast<size_t>(limits::kStyleChain); style = style->basedOn)
    chain.push_back(style);
  return {chain.rbegin(), chain.rend()};
}

const Style* TableStyleOf(const Document& document, const Paragraph& paragraph) {
  const Cell* cell = paragraph.ContainingCell();
  if (!cell) return nullptr;
  const TableProperties& table = cell->GetRow()->GetTable()->properties;
  if (table.styleId) return document.Styles().ById(*table.styleId);
  return document.Styles().DefaultOf(StyleType::Table);
}

const NumberingLevel* ListLevelOf(const Document& document, const ParagraphProperties& properties) {
  if (!properties.numbering || !properties.numbering->numId) return nullptr;
  return document.Lists().Level(*properties.numbering->numId, properties.numbering->level.value_or(0));
}

/// Where a cell sits, for the regions of a table style.
struct CellPlace {
  size_t row = 0, rows = 1, column = 0, columns = 1;
  TableLook look;
};

std::optional<CellPlace> PlaceOf(const Paragraph& paragraph) {
  const Cell* cell = paragraph.ContainingCell();
  if (!cell) return std::nullopt;
  const Row& row = *cell->GetRow();
  const Table& table = *row.GetTable();
  CellPlace place;
  place.look = table.properties.look.value_or(TableLook{});
  place.rows = table.rows.size();
  for (size_t r = 0; r < table.rows.size(); ++r) {
    if (table.rows[r].get() == &row) place.row = r;
  }
  place.columns = row.cells.size();
  for (size_t c = 0; c < row.cells.size(); ++c) {
    if (row.cells[c].get() == cell) place.column = c;
  }
  return place;
}

/// Whether a conditional format applies to the cell, by the table's look.
bool Applies(TableRegion region, const CellPlace& at) {
  const bool first = at.look.firstRow && at.row == 0, last = at.look.lastRow && at.row + 1 == at.rows;
  const bool left = at.look.firstColumn && at.column == 0,
             right = at.look.lastColumn && at.column + 1 == at.columns;
  const size_t bandRow = at.row - (at.look.firstRow ? 1 : 0),
               bandColumn = at.column - (at.look.firstColumn ? 1 : 0);
  switch (region) {
    case TableRegion::WholeTable:
      return true;
    case TableRegion::OddRowBand:
      return !at.look.noHorizontalBand && !first && !last && bandRow % 2 == 0;
    case TableRegion::EvenRowBand:
      return !at.look.noHorizontalBand && !first && !last && bandRow % 2 == 1;
    case TableRegion::OddColumnBand:
      return !at.look.noVerticalBand && !left && !right && bandColumn % 2 == 0;
    case TableRegion::EvenColumnBand:
      return !at.look.noVerticalBand && !left && !right && bandColumn % 2 == 1;
    case TableRegion::FirstColumn:
      return left;
    case TableRegion::LastColumn:
      return right;
    case TableRegion::FirstRow:
      return first;
    case TableRegion::LastRow:
      return last;
    case TableRegion::NorthWestCell:
      return first && left;
    case TableRegion::NorthEastCell:
      return first && right;
    case TableRegion::SouthWestCell:
      return last && left;
    case TableRegion::SouthEastCell:
      return last && right;
  }
  return false;
}

/// Conditional formats of a table style that apply to the cell, weakest first.
std::vector<const ConditionalFormat*> ConditionsFor(const Style& style, const Paragraph& paragraph) {
  static constexpr TableRegion kOrder[] = {
      TableRegion::WholeTable,    TableRegion::OddColumnBand, TableRegion::EvenColumnBand,
      TableRegion::OddRowBand,    TableRegion::EvenRowBand,   TableRegion::FirstColumn,
      TableRegion::LastColumn,    TableRegion::FirstRow,      TableRegion::LastRow,
      TableRegion::NorthWestCell, TableRegion::NorthEastCell, TableRegion::SouthWestCell,
      TableRegion::SouthEastCell};
  std::vector<const ConditionalFormat*> formats;
  const std::optional<CellPlace> place = PlaceOf(paragraph);
  if (!place) return formats;
  for (TableRegion region : kOrder) {
    for (const ConditionalFormat& format : style.conditions) {
      if (format.region == region && Applies(region, *place)) formats.push_back(&format);
    }
  }
  return formats;
}

uint8_t Channel(uint32_t rgb, int shift) { return static_cast<uint8_t>((rgb >> shift) & 0xFF); }

uint32_t Tinted(uint32_t rgb, std::optional<uint8_t> tint, std::optional<uint8_t> shade) {
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    double value = Channel(rgb, shift);
    if (tint) value = value * *tint / 255.0 + 255.0 * (1.0 - *tint / 255.0);
    if (shade) value = value * *shade / 255.0;
    out |= static_cast<uint32_t>(std::clamp(value + 0.5, 0.0, 255.0)) << shift;
  }
  return out;
}

}  // namespace

const Style* ParagraphStyleOf(const Document& document, const Paragraph& paragraph) {
  if (paragraph.properties.styleId) {
    if (const Style* style = document.Styles().ById(*paragraph.properties.styleId)) return style;
  }
  return document.Styles().DefaultOf(StyleType::Paragraph);
}

ParagraphProperties ResolvedParagraphProperties(const Document& document, const Paragraph& paragraph) {
  ParagraphProperties resolved = document.Styles().defaultParagraph;
  if (const Style* table = TableStyleOf(document, paragraph)) {
    for (const Style* style : ChainOf(table)) {
      resolved.OverlayWith(style->paragraph);
      for (const ConditionalFormat* format : ConditionsFor(*style, paragraph))
        resolved.OverlayWith(format->paragraph);
    }
  }
  for (const Style* style : ChainOf(ParagraphStyleOf(document, paragraph)))
    resolved.OverlayWith(style->paragraph);
  ParagraphProperties direct = paragraph.properties;
  // The list may come from the style; its level's indents sit under the direct properties.
  if (!direct.numbering) direct.numbering = resolved.numbering;
  if (const NumberingLevel* level = ListLevelOf(document, direct)) resolved.OverlayWith(level->paragraph);
  resolved.OverlayWith(paragraph.properties);
  resolved.styleId = ParagraphStyleOf(document, paragraph) ? ParagraphStyleOf(document, paragraph)->id : u"";
  return resolved;
}

CharacterProperties ResolvedRunProperties(const Document& document, const Paragraph& paragraph,
                                          const CharacterProperties* direct) {
  CharacterProperties resolved = document.Styles().defaultCharacter;
  if (const Style* table = TableStyleOf(document, paragraph)) {
    for (const Style* style : ChainOf(table)) {
      resolved.OverlayWith(style->character);
      for (const ConditionalFormat* format : ConditionsFor(*style, paragraph))
        resolved.OverlayWith(format->character);
    }
  }
  for (const Style* style : ChainOf(ParagraphStyleOf(document, paragraph)))
    resolved.OverlayWith(style->character);
  if (direct && direct->styleId) {
    for (const Style* style : ChainOf(document.Styles().ById(*direct->styleId)))
      resolved.OverlayWith(style->character);
  }
  if (direct) resolved.OverlayWith(*direct);
  return resolved;
}

std::u16string FontNameOf(const Document& document, const CharacterProperties& properties) {
  if (properties.ascii.theme) {
    std::u16string themed = document.GetTheme().Font(*properties.ascii.theme);
    if (!themed.empty()) return themed;
  }
  return properties.ascii.name.value_or(u"");
}

std::optional<uint32_t> ColorValueOf(const Document& document, const Color& color) {
  if (color.theme) {
    if (const auto base = document.GetTheme().ColorOf(color.theme->name)) {
      return Tinted(*base, color.theme->tint, color.theme->shade);
    }
  }
  if (color.automatic) return std::nullopt;
  return color.rgb;
}

}  // namespace standins::document
