// The PDF library's tables as the engine received them. Every drawing call goes through them, so
// that the engine and the module see one library state.
#pragma once

#include <utility>

#include "platform/pdf/engine_hft_set.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/hft.h"
#include "platform/pdf/invoke.h"

namespace standins::engine {

/// The tables handed to the engine at start; empty before and after.
class EngineTables {
 public:
  /// Takes the tables of the engine's record; false when a table the engine needs is missing.
  bool Adopt(const pdf::EngineHftSet& set);
  /// Forgets the tables.
  void Clear() { tables_.Clear(); }
  /// Whether tables were adopted.
  bool Ready() const { return tables_[pdf::Table::Core].table != nullptr; }

  /// Calls an operation through its table.
  template <typename Result, typename... Params, typename... Args>
  Result Call(pdf::Operation<Result(Params...)> op, Args&&... args) const {
    return pdf::Invoke(tables_, op, std::forward<Args>(args)...);
  }

  /// Calls an operation from a destructor, where an error has nowhere to go: whatever a release
  /// or a close raises is dropped, as there is nothing left to undo, and never ends the process.
  template <typename Result, typename... Params, typename... Args>
  void CallInCleanup(pdf::Operation<Result(Params...)> op, Args&&... args) const noexcept {
    try {
      pdf::Invoke(tables_, op, std::forward<Args>(args)...);
    } catch (...) {
      // The frame that takes the error may be the caller's, which raises its own type.
    }
  }

  /// Whether the library offers an operation, so that an optional step can be left out rather
  /// than raise an unbound-slot error.
  template <typename Signature>
  bool Offers(pdf::Operation<Signature> op) const {
    return SlotBound(op.table, op.slot);
  }

  /// The atom of a name.
  pdf::Atom Atom(const char* name) const;

 private:
  bool SlotBound(pdf::Table table, pdf::Slot slot) const;

  pdf::TableSet tables_;
};

/// The process's engine tables.
EngineTables& Tables();

}  // namespace standins::engine
