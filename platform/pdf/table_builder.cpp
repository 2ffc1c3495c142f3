#include "platform/pdf/table_builder.h"

#include <algorithm>

namespace pdf {

TableBuilder::TableBuilder() {
  for (auto& storage : tables_) storage = std::make_unique<Storage>();
}

TableBuilder::~TableBuilder() = default;

void TableBuilder::BindProcedure(Table table, Slot slot, Procedure procedure) {
  Storage& storage = *tables_[TableIndex(table)];
  if (slot >= storage.slots.size()) storage.slots.resize(static_cast<std::size_t>(slot) + 1, nullptr);
  storage.slots[slot] = procedure;
  storage.image = HftImage{static_cast<uint32_t>(storage.slots.size()), storage.slots.data()};
}

Hft TableBuilder::Get(Table table) const { return &tables_[TableIndex(table)]->image; }

std::size_t TableBuilder::BoundCount(Table table) const {
  const auto& slots = tables_[TableIndex(table)]->slots;
  return static_cast<std::size_t>(
      std::count_if(slots.begin(), slots.end(), [](Procedure p) { return p != nullptr; }));
}

}  // namespace pdf
