#include "platform/pdf/dispatch.h"

#include <string>

#include "platform/com/error_observer.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/host_error.h"

namespace pdf {

namespace {

/// The place that unbound-slot reports name.
constexpr std::string_view kLibraryPlace = "host PDF library";

Procedure BoundProcedure(Hft hft, Slot slot) {
  if (hft == nullptr || slot >= hft->slotCount || hft->slots == nullptr) return nullptr;
  return hft->slots[slot];
}

[[noreturn]] void RaiseUnboundSlot(Table table, Slot slot) {
  const std::string what = std::string(TableName(table)) + " " + std::to_string(slot);
  com::ReportGap(com::ErrorGap::UnboundSlot, kLibraryPlace, what);
  RaiseHostError(error::kUnboundSlot, "unbound slot " + what);
}

}  // namespace

Procedure ProcedureForCall(Hft hft, Table table, Slot slot) {
  if (CallHook* hook = InstalledCallHook()) hook->BeforeCall(table, slot);
  const Procedure procedure = BoundProcedure(hft, slot);
  if (procedure == nullptr) RaiseUnboundSlot(table, slot);
  return procedure;
}

}  // namespace pdf
