// A function table (HFT) as the library hands it out: an array of function pointers, indexed by
// slot, with its length.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pdf/table.h"

namespace pdf {

/// The untyped form of a slot's function; cast back to the operation's signature to call it.
using Procedure = void (*)();

/// The slots of one table. A slot at or beyond `slotCount`, or a null one, is unbound.
struct HftImage {
  uint32_t slotCount = 0;
  const Procedure* slots = nullptr;
};

/// A table as the library gives it out (8 bytes); null when the library has no such table.
using Hft = const HftImage*;

/// One fetched table: its pointer and the version word it was fetched with.
struct TableEntry {
  Hft table = nullptr;
  TableVersion version = 0;
};

/// The tables that a caller holds, indexed by `Table`. A null entry means "not fetched".
struct TableSet {
  std::array<TableEntry, kTableCount> entries{};

  /// The entry of one table.
  TableEntry& operator[](Table table) { return entries[TableIndex(table)]; }
  const TableEntry& operator[](Table table) const { return entries[TableIndex(table)]; }
  /// Forgets every table, e.g. after the library was stopped.
  void Clear() { entries = {}; }
};

}  // namespace pdf
