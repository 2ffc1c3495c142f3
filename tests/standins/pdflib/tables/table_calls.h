// Calls through the library's tables, as the module makes them.
#pragma once

#include <string>

#include "platform/pdf/core_hft.h"
#include "platform/pdf/invoke.h"
#include "standins/pdflib/tables/library_tables.h"

namespace pdflib_test {

/// The library's tables, fetched by name through the core table.
class TableCalls {
 public:
  /// Calls through a table set that someone else fetched, such as the module's loader.
  explicit TableCalls(const pdf::TableSet& tables) : tables_(tables) {}

  TableCalls() {
    tables_[pdf::Table::Core] = {standins::pdflib::CoreTable(), pdf::CoreHFT::kVersion};
    for (size_t i = 1; i < pdf::kTableCount; ++i) {
      const auto table = static_cast<pdf::Table>(i);
      const std::string name(pdf::TableName(table));
      const pdf::Atom atom = Call(pdf::CoreHFT::AtomFromString, name.c_str());
      const pdf::TableVersion version = standins::pdflib::OfferedVersion(table);
      tables_[table] = {Call(pdf::CoreHFT::GetTable, atom, version), version};
    }
  }

  /// Calls an operation through its table.
  template <typename Result, typename... Params, typename... Args>
  Result Call(pdf::Operation<Result(Params...)> op, Args&&... args) const {
    return pdf::Invoke(tables_, op, std::forward<Args>(args)...);
  }

  /// The atom of a name.
  pdf::Atom AtomOf(const char* text) const { return Call(pdf::CoreHFT::AtomFromString, text); }

  const pdf::TableSet& Set() const { return tables_; }

 private:
  pdf::TableSet tables_;
};

}  // namespace pdflib_test
