// The record of tables that the module hands to the conversion engine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/pdf/hft.h"
#include "platform/pdf/table.h"

namespace pdf {

/// One entry: a table and its version word (16 bytes with the padding).
struct EngineHftEntry {
  Hft table = nullptr;
  TableVersion version = 0;
  uint32_t padding = 0;
};

/// The 19 entries that the engine receives, in the engine's order (304 bytes).
struct EngineHftSet {
  std::array<EngineHftEntry, 19> entries{};
};
static_assert(sizeof(EngineHftSet) == 304);

/// The table at each entry of the engine's record; entry 16 is not written.
inline constexpr std::array<std::optional<Table>, 19> kEngineHftOrder = {
    Table::PendSupport,
    Table::PdfObj,
    Table::Core,
    Table::DocSysFont,
    Table::DocModel,
    Table::BaseExtra,
    Table::PageEditWrite,
    Table::PageEditRead,
    Table::PageEditPrivate,
    Table::KDXLPriv,
    Table::PendColorHFT,
    Table::DocMetadata,
    Table::StructWrite,
    Table::StructRead,
    Table::PageEditContent,
    Table::CoreUtil,
    std::nullopt,
    Table::DocDynamicViewPrivate,
    Table::FTDocCreationPrivate,
};

/// The engine's entry of a table, if the engine receives it.
constexpr std::optional<std::size_t> EngineEntryOf(Table table) {
  for (std::size_t i = 0; i < kEngineHftOrder.size(); ++i) {
    if (kEngineHftOrder[i] == table) return i;
  }
  return std::nullopt;
}

}  // namespace pdf
