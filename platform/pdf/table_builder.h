// The library's side of the tables: fills slots with functions and hands the tables out.
#pragma once

#include <array>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/pdf/hft.h"
#include "platform/pdf/operation.h"

namespace pdf {

/// Builds the tables that a library offers. A function is bound to a slot through the slot's
/// declaration, so a function of the wrong signature does not compile:
/// `tables.Bind(DocModel::PageCount, [](Document pdf) { return Resolve(pdf).PageCount(); });`
class TableBuilder {
 public:
  TableBuilder();
  ~TableBuilder();
  TableBuilder(const TableBuilder&) = delete;
  TableBuilder& operator=(const TableBuilder&) = delete;

  /// Fills the slot of `op` with `function`, replacing what was bound there.
  template <typename Signature>
  void Bind(Operation<Signature> op, std::type_identity_t<Signature>* function) {
    BindProcedure(op.table, op.slot, reinterpret_cast<Procedure>(function));
  }

  /// Empties the slot of `op`, so that calling it raises "unbound slot".
  template <typename Signature>
  void Unbind(Operation<Signature> op) {
    BindProcedure(op.table, op.slot, nullptr);
  }

  /// The table as callers receive it. The pointer stays valid, and sees later bindings, for the
  /// builder's lifetime.
  Hft Get(Table table) const;

  /// How many slots of a table are bound.
  std::size_t BoundCount(Table table) const;

 private:
  struct Storage {
    std::vector<Procedure> slots;
    HftImage image;
  };

  void BindProcedure(Table table, Slot slot, Procedure procedure);

  std::array<std::unique_ptr<Storage>, kTableCount> tables_;
};

}  // namespace pdf
