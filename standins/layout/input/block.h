// A block of a story: a paragraph or a table.
#pragma once

#include <variant>

#include "standins/layout/input/paragraph_block.h"
#include "standins/layout/input/table_block.h"

namespace standins::layout {

/// A paragraph or a table, in story order.
struct Block {
  std::variant<ParagraphBlock, TableBlock> content;

  /// The paragraph, or null for a table.
  const ParagraphBlock* Paragraph() const { return std::get_if<ParagraphBlock>(&content); }
  /// The table, or null for a paragraph.
  const TableBlock* Table() const { return std::get_if<TableBlock>(&content); }
};

}  // namespace standins::layout
