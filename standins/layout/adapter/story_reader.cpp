/*
 * Turns the block tree of one story into a list of layout blocks while a running position advances
 * in step with the story. Reading recurses: block controls are flattened into the list that holds
 * them, and each table cell is read into a list of its own by the same reader, so nested content
 * shares one position and one table counter. Blocks must therefore be read in story order, since
 * each starts where the reading stands. Formatting is resolved on the way, and border groups are
 * joined once a container's blocks are all in the list.
 */
#include "standins/layout/adapter/story_reader.h"

#include "standins/document/model/cell_format.h"
#include "standins/document/model/document.h"
#include "standins/document/model/list_labels.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/table.h"
#include "standins/layout/adapter/automatic_text_colour.h"
#include "standins/layout/adapter/border_groups.h"
#include "standins/layout/adapter/border_line.h"
#include "standins/layout/adapter/item_reader.h"
#include "standins/layout/adapter/paragraph_format.h"
#include "standins/layout/adapter/table_position.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerTwip = 1.0 / 20;
// Cells keep this much room at their sides when neither the cell nor the table says otherwise.
constexpr int32_t kDefaultCellMarginTwips = 108;

double Points(int32_t twips) { return twips * kPointsPerTwip; }

VerticalMerge MergeOf(document::VerticalMerge merge) {
  if (merge == document::VerticalMerge::Restart) return VerticalMerge::Restart;
  if (merge == document::VerticalMerge::Continue) return VerticalMerge::Continue;
  return VerticalMerge::None;
}

CellAlign CellAlignOf(const std::optional<std::string>& align) {
  if (align == "center") return CellAlign::Center;
  if (align == "bottom") return CellAlign::Bottom;
  return CellAlign::Top;
}

// A row without a height is Auto whatever its rule says; a height without a rule is a minimum, so
// 400 twips alone gives at least 20 points.
RowHeightRule HeightRuleOf(const document::RowProperties& row) {
  if (!row.heightTwips) return RowHeightRule::Auto;
  if (row.heightRule == "exact") return RowHeightRule::Exact;
  if (row.heightRule == "auto") return RowHeightRule::Auto;
  return RowHeightRule::AtLeast;
}

TableAlign TableAlignOf(const std::optional<std::string>& align) {
  if (align == "center") return TableAlign::Center;
  if (align == "right" || align == "end") return TableAlign::End;
  return TableAlign::Start;
}

// Only the sides fall back to a default that takes up room, 108 / 20 = 5.4 points; a missing top
// or bottom margin is zero.
CellMargins MarginsOf(const document::CellMargins& margins) {
  return CellMargins{Points(margins.top.value_or(0)), Points(margins.bottom.value_or(0)),
                     Points(margins.left.value_or(kDefaultCellMarginTwips)),
                     Points(margins.right.value_or(kDefaultCellMarginTwips))};
}

BorderLine CellBorder(const document::Document& document, const std::optional<document::Border>& border) {
  return BorderLineOf(document, border, 0);
}

BoxBorders CellBordersOf(const document::Document& document, const document::CellFormat& cell) {
  return BoxBorders{CellBorder(document, cell.top), CellBorder(document, cell.bottom),
                    CellBorder(document, cell.left), CellBorder(document, cell.right)};
}

}  // namespace

ReadingState::~ReadingState() = default;

// Labels are built on the first request for a story and kept under its address, so a story must
// stay where it is while this state is in use. The returned reference survives later insertions.
const document::ListLabels& ReadingState::LabelsOf(const document::Story& story) {
  auto found = labels.find(&story);
  if (found == labels.end()) {
    found = labels.emplace(&story, std::make_unique<document::ListLabels>(document, story)).first;
  }
  return *found->second;
}

bool StoryReader::Read(const document::BlockContainer& container, std::vector<Block>& out,
                       const document::Paragraph* stop) {
  const size_t first = out.size();
  const bool stopped = ReadBlocks(container, out, stop);
  // Joining waits until nested controls are flattened, so that paragraphs on both sides of a
  // control's edge can group; `first` marks where this container's blocks begin in a list that may
  // already hold others.
  JoinBorderGroups(out, first, state_.properties);
  return stopped;
}

bool StoryReader::ReadBlocks(const document::BlockContainer& container, std::vector<Block>& out,
                             const document::Paragraph* stop) {
  for (const document::Block& block : container.blocks) {
    if (const auto* paragraph = std::get_if<std::unique_ptr<document::Paragraph>>(&block)) {
      // Built in place: moving a whole variant in trips a false warning of this compiler.
      std::get<ParagraphBlock>(out.emplace_back().content) = ReadParagraph(**paragraph);
      if (paragraph->get() == stop) return true;
    } else if (const auto* table = std::get_if<std::unique_ptr<document::Table>>(&block)) {
      out.emplace_back().content.emplace<TableBlock>(ReadTable(**table));
    } else if (const auto* control = std::get_if<document::BlockControl>(&block)) {
      // A stop found inside a control has to end the outer loops too, so the result is passed up.
      // Tables are read without `stop`: a paragraph inside a cell does not end the reading.
      if (control->content != nullptr && ReadBlocks(*control->content, out, stop)) return true;
    }
  }
  return false;
}

ParagraphBlock StoryReader::ReadParagraph(const document::Paragraph& paragraph) {
  ParagraphBlock block;
  block.start = at_;
  block.properties = state_.properties.Share(
      LayoutPropertiesOf(state_.document, paragraph, state_.LabelsOf(story_), state_.styles));
  ReadItems(state_, paragraph, at_, block);
  ContrastAutomaticText(block, kAutomaticColor);
  at_ += paragraph.Length();
  block.end = at_;
  return block;
}

TableBlock StoryReader::ReadTable(const document::Table& table) {
  TableBlock out;
  // Taken before the cells are read, so a table has a lower id than the tables nested in it.
  out.id = tables_++;
  out.start = at_;
  for (int32_t twips : table.gridTwips) out.gridColumns.push_back(Points(twips));
  const document::TableFormat format = document::ResolvedTableFormat(state_.document, table);
  out.indent = Points(format.indentTwips.value_or(0));
  out.align = TableAlignOf(format.justification);
  out.rightToLeft = table.properties.bidiVisual.value_or(false);
  if (std::optional<FloatObject> placement = TablePlacementOf(table.properties))
    out.position = std::make_shared<const FloatObject>(std::move(*placement));
  for (const auto& row : table.rows) {
    TableRow outRow;
    outRow.height = Points(row->properties.heightTwips.value_or(0));
    outRow.heightRule = HeightRuleOf(row->properties);
    outRow.heading = row->properties.header;
    outRow.cantSplit = row->properties.cantSplit;
    outRow.gridBefore = row->properties.gridBefore.value_or(0);
    const document::TableFormat rowFormat = document::ResolvedRowFormat(format, *row);
    for (const auto& cell : row->cells) {
      TableCell outCell;
      outCell.gridSpan = std::max(1, cell->properties.gridSpan);
      outCell.verticalMerge = MergeOf(cell->properties.verticalMerge);
      outCell.align = CellAlignOf(cell->properties.verticalAlign);
      const document::CellFormat cellFormat = document::ResolvedCellFormat(state_.document, *cell, rowFormat);
      outCell.margins = MarginsOf(cellFormat.margins);
      outCell.borders = CellBordersOf(state_.document, cellFormat);
      if (cellFormat.shading) outCell.shading = LayoutColor(state_.document, cellFormat.shading->fill);
      // One cell whose style marks a header is enough to make the whole row a heading.
      outRow.heading = outRow.heading || cellFormat.headerByStyle;
      Read(cell->content, outCell.blocks);
      // ReadParagraph already did this against the automatic colour; the cell's own shading is
      // known only at this level, so its blocks go through it again.
      ContrastAutomaticText(outCell.blocks, outCell.shading);
      // If the content of a row's last cell runs from 10 to 13, the cell's mark is at 12 and the
      // row's at 13; a row without an end mark still takes one position, so the next starts at 14.
      outCell.markPosition = at_ - 1;
      outRow.cells.push_back(std::move(outCell));
    }
    outRow.markPosition = at_;
    at_ += row->endMark != nullptr ? row->endMark->Length() : 1;
    out.rows.push_back(std::move(outRow));
  }
  out.end = at_;
  return out;
}

}  // namespace standins::layout
