#include "platform/pdf/dispatch.h"

#include <string>

#include "platform/com/error_observer.h"
#include "platform/pdf/call_hook.h"
#include "platform/pdf/call_hook_slot.h"
#include "platform/pdf/host_error.h"

namespace pdf {

namespace {

/// The place that unbound-slot reports name.
constexpr std::string_view kLibraryPlace = "host PDF library";

Procedure BoundProcedure(Hft hft, Slot slot) {
  if (hft == nullptr || slot >= hft->slotCount || hft->slots == nullptr) return nullptr;
  return hft->slots[slot];
}

// Out of line and cold: every call through a table passes ProcedureForCall, whose fast path
// should not pay for building this message.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseUnboundSlot(Table table, Slot slot) {
  const std::string what = std::string(TableName(table)) + " " + std::to_string(slot);
  com::ReportGap(com::ErrorGap::UnboundSlot, kLibraryPlace, what);
  RaiseHostError(error::kUnboundSlot, "unbound slot " + what);
}

Procedure RequiredProcedure(Hft hft, Table table, Slot slot) {
  if (const Procedure procedure = BoundProcedure(hft, slot)) return procedure;
  RaiseUnboundSlot(table, slot);
}

// Apart from the fast path, which then needs to keep no register across a call.
[[gnu::noinline]] Procedure HookedProcedure(CallHook& hook, Hft hft, Table table, Slot slot) {
  hook.BeforeCall(table, slot);
  return RequiredProcedure(hft, table, slot);
}

}  // namespace

Procedure ProcedureForCall(Hft hft, Table table, Slot slot) {
  if (CallHook* hook = detail::installedCallHook.load(std::memory_order_acquire)) [[unlikely]]
    return HookedProcedure(*hook, hft, table, slot);
  return RequiredProcedure(hft, table, slot);
}

}  // namespace pdf
