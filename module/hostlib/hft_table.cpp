#include "module/include/hft_table.h"

#include <string>

#include "module/hostlib/host_table_fetch.h"
#include "module/include/host_error.h"
#include "module/include/host_frame.h"
#include "platform/pdf/core_hft.h"

namespace vlmx {

namespace {

bool FetchTable(const TableRequest& request) {
  pdf::TableEntry& entry = HostTables()[request.table];
  entry.version = request.requested;
  const std::string name(pdf::TableName(request.table));
  const pdf::Atom atom = CallHost(pdf::CoreHFT::AtomFromString, name.c_str());
  entry.table = CallHost(pdf::CoreHFT::GetTable, atom, request.requested);
  return entry.table != nullptr && entry.version >= request.minimum;
}

bool FetchAllTables() {
  for (const TableRequest& request : kTableRequests) {
    if (!FetchTable(request)) return false;
  }
  return true;
}

bool IsUsable(const pdf::TableEntry& entry) { return entry.table != nullptr && entry.version != 0; }

bool EngineTablesPresent() {
  for (const auto& table : pdf::kEngineHftOrder) {
    if (table && !IsUsable(HostTables()[*table])) return false;
  }
  return true;
}

}  // namespace

pdf::TableSet& HostTables() {
  static pdf::TableSet tables;
  return tables;
}

void SetCoreHft(pdf::Hft core) {
  HostTables()[pdf::Table::Core] = pdf::TableEntry{core, pdf::CoreHFT::kVersion};
}

bool FetchHostHfts() {
  try {
    HostFrame frame;
    return FetchAllTables();
  } catch (const _miExceptionInfo&) {
    return false;
  }
}

void ClearHostHfts() { HostTables().Clear(); }

bool FillEngineHftSet(win::HMODULE engine, pdf::EngineHftSet* record) {
  if (engine == nullptr || record == nullptr || !EngineTablesPresent()) return false;
  for (std::size_t i = 0; i < pdf::kEngineHftOrder.size(); ++i) {
    if (!pdf::kEngineHftOrder[i]) continue;
    const pdf::TableEntry& entry = HostTables()[*pdf::kEngineHftOrder[i]];
    record->entries[i].table = entry.table;
    record->entries[i].version = entry.version;
  }
  return true;
}

}  // namespace vlmx
