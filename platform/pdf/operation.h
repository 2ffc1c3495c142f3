// One operation of the library: a table, a slot and the function type that the slot holds.
#pragma once

#include "platform/pdf/table.h"

namespace pdf {

/// Names one slot of one table with its C++ signature, e.g.
/// `inline constexpr Operation<int32_t(Document)> PageCount{Table::DocModel, 83};`.
/// The signature travels with the slot, so both the library that fills it and the code that
/// calls it are checked against the one declaration.
template <typename Signature>
struct Operation;

template <typename Result, typename... Args>
struct Operation<Result(Args...)> {
  /// The function type that the slot holds.
  using Signature = Result(Args...);
  /// The result of a call.
  using ResultType = Result;

  Table table;
  Slot slot;
};

}  // namespace pdf
