// A typed call of one operation through a table.
#pragma once

#include <utility>

#include "platform/pdf/dispatch.h"
#include "platform/pdf/hft.h"
#include "platform/pdf/operation.h"

namespace pdf {

/// Calls `op` through `hft`, the table that `op.table` names. An unbound slot raises a host
/// error instead of crashing.
template <typename Result, typename... Params, typename... Args>
Result Invoke(Hft hft, Operation<Result(Params...)> op, Args&&... args) {
  using Function = Result (*)(Params...);
  const auto function = reinterpret_cast<Function>(ProcedureForCall(hft, op.table, op.slot));
  return function(std::forward<Args>(args)...);
}

/// Calls `op` through the table of a set that it names.
template <typename Result, typename... Params, typename... Args>
Result Invoke(const TableSet& tables, Operation<Result(Params...)> op, Args&&... args) {
  return Invoke(tables[op.table].table, op, std::forward<Args>(args)...);
}

}  // namespace pdf
