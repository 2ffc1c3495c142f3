#include "standins/engine/host/engine_tables.h"

#include <array>

#include "platform/pdf/core_hft.h"

namespace standins::engine {
namespace {

/// The tables without which no page can be drawn.
constexpr std::array kRequiredTables = {
    pdf::Table::Core,       pdf::Table::PendSupport,  pdf::Table::PdfObj,
    pdf::Table::DocModel,   pdf::Table::PageEditRead, pdf::Table::PageEditWrite,
    pdf::Table::StructRead, pdf::Table::StructWrite,  pdf::Table::PageEditContent,
    pdf::Table::BaseExtra,
};

}  // namespace

bool EngineTables::Adopt(const pdf::EngineHftSet& set) {
  pdf::TableSet adopted;
  for (std::size_t i = 0; i < pdf::kEngineHftOrder.size(); ++i) {
    const auto table = pdf::kEngineHftOrder[i];
    if (!table) continue;
    adopted[*table] = {set.entries[i].table, set.entries[i].version};
  }
  for (pdf::Table table : kRequiredTables) {
    if (adopted[table].table == nullptr) return false;
  }
  tables_ = adopted;
  return true;
}

pdf::Atom EngineTables::Atom(const char* name) const { return Call(pdf::CoreHFT::AtomFromString, name); }

bool EngineTables::SlotBound(pdf::Table table, pdf::Slot slot) const {
  const pdf::Hft hft = tables_[table].table;
  return hft != nullptr && slot < hft->slotCount && hft->slots[slot] != nullptr;
}

EngineTables& Tables() {
  static EngineTables tables;
  return tables;
}

}  // namespace standins::engine
