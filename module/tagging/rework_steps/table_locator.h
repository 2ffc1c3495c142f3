// The parts of a paragraph locator that bind a table element to its Word table and cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vlmx {

/// The Word table number and cell index that a table-cell locator names.
struct TableLocator {
  int32_t cellIndex = 0;
  int32_t tableNumber = 0;
  friend bool operator==(const TableLocator&, const TableLocator&) = default;
};

/// The cell and table of a locator of the form "P<n>C<cell>T<table>" or "P<n>L<list>C<cell>T<table>";
/// nothing for a locator without T (a paragraph outside tables). Fields the text does not hold
/// stay 0, as a partial scan leaves them.
std::optional<TableLocator> ParseTableLocator(std::u16string_view locator);

/// The list part of a locator: the text from its first L to the end; empty without an L.
std::u16string_view ListPartOfLocator(std::u16string_view locator);

}  // namespace vlmx
