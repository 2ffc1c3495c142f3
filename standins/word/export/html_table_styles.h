// The opening tags of tables and cells in the HTML export, with their formatting as attributes
// and inline styles the way Word writes them.
#pragma once

#include <string>

namespace standins::document {
class Cell;
class Table;
}  // namespace standins::document

namespace standins::word {

/// `<table ...>`: border, spacing and padding attributes and the collapsed-border style.
std::string TableOpeningTag(const document::Table& table);

/// `<td ...>`: width, alignment, spans and a style with width, borders, background and padding.
std::string CellOpeningTag(const document::Table& table, const document::Cell& cell);

}  // namespace standins::word
