/*
 * Converts a section's line pitch from twips to points and writes it to its paragraphs, entering
 * table cells by recursion. A pitch of 0 is written too, where it differs from the value held.
 */
#include "standins/layout/adapter/document_grid.h"

#include <string_view>

namespace standins::layout {
namespace {

constexpr double kPointsPerTwip = 1.0 / 20;

bool KeepsLinesOnGrid(std::string_view type) {
  return type == "lines" || type == "linesAndChars" || type == "snapToChars";
}

}  // namespace

double LinePitchOf(const document::DocumentGrid& grid) {
  if (!KeepsLinesOnGrid(grid.type)) return 0;
  // A pitch of 360 twips gives 18 points.
  return grid.linePitch * kPointsPerTwip;
}

void PutOnGrid(std::vector<Block>& blocks, double pitch, PropertiesPool& pool) {
  for (Block& block : blocks) {
    if (auto* paragraph = std::get_if<ParagraphBlock>(&block.content)) {
      // Skips the pool when nothing would change.
      if (paragraph->properties->gridPitch != pitch)
        pool.Amend(paragraph->properties, [pitch](ParagraphProperties& p) { p.gridPitch = pitch; });
      continue;
    }
    for (TableRow& row : std::get<TableBlock>(block.content).rows) {
      for (TableCell& cell : row.cells) PutOnGrid(cell.blocks, pitch, pool);
    }
  }
}

}  // namespace standins::layout
