/*
 * Works out the fill behind each text item from the outside in: a cell's shading, then the
 * paragraph's, then the item's highlight, each hiding the one behind it unless it is automatic.
 * The block and table functions call each other, so a table nested in an unshaded cell still sees
 * the fill around it.
 */
#include "standins/layout/adapter/automatic_text_colour.h"

namespace standins::layout {
namespace {

constexpr Color kWhite = 0xFFFFFF;
// Fills whose luma (ITU-R BT.601 weights, 0 to 255) is below this take white text.
constexpr double kDarkLuma = 128;

Color Over(Color own, Color behind) { return own != kAutomaticColor ? own : behind; }

void Contrast(TableBlock& table, Color fill) {
  for (TableRow& row : table.rows) {
    for (TableCell& cell : row.cells) ContrastAutomaticText(cell.blocks, Over(cell.shading, fill));
  }
}

}  // namespace

bool IsDarkFill(Color fill) {
  if (fill == kAutomaticColor) return false;
  // Red is the low byte. Pure red, 0x0000FF, gives 0.299 * 255 = 76.2 and is dark; pure green,
  // 0x00FF00, gives 149.7 and is not.
  const double red = fill & 0xFF, green = (fill >> 8) & 0xFF, blue = (fill >> 16) & 0xFF;
  return 0.299 * red + 0.587 * green + 0.114 * blue < kDarkLuma;
}

void ContrastAutomaticText(ParagraphBlock& paragraph, Color fill) {
  const Color behindParagraph = Over(paragraph.properties->shading, fill);
  for (InlineItem& item : paragraph.items) {
    if (item.style.color == kAutomaticColor && IsDarkFill(Over(item.style.highlight, behindParagraph)))
      item.style.color = kWhite;
  }
}

void ContrastAutomaticText(std::vector<Block>& blocks, Color fill) {
  for (Block& block : blocks) {
    if (auto* paragraph = std::get_if<ParagraphBlock>(&block.content))
      ContrastAutomaticText(*paragraph, fill);
    if (auto* table = std::get_if<TableBlock>(&block.content)) Contrast(*table, fill);
  }
}

}  // namespace standins::layout
