#include "platform/pdf/dispatch.h"

#include <atomic>
#include <string>

#include "platform/pdf/call_hook.h"
#include "platform/pdf/host_error.h"

namespace pdf {

namespace {

std::atomic<UnboundSlotObserver>& ObserverSlot() {
  static std::atomic<UnboundSlotObserver> observer{nullptr};
  return observer;
}

Procedure BoundProcedure(Hft hft, Slot slot) {
  if (hft == nullptr || slot >= hft->slotCount || hft->slots == nullptr) return nullptr;
  return hft->slots[slot];
}

[[noreturn]] void RaiseUnboundSlot(Table table, Slot slot) {
  if (const UnboundSlotObserver observer = ObserverSlot().load()) observer(table, slot);
  RaiseHostError(error::kUnboundSlot,
                 "unbound slot " + std::string(TableName(table)) + " " + std::to_string(slot));
}

}  // namespace

Procedure ProcedureForCall(Hft hft, Table table, Slot slot) {
  if (CallHook* hook = InstalledCallHook()) hook->BeforeCall(table, slot);
  const Procedure procedure = BoundProcedure(hft, slot);
  if (procedure == nullptr) RaiseUnboundSlot(table, slot);
  return procedure;
}

UnboundSlotObserver SetUnboundSlotObserver(UnboundSlotObserver observer) {
  return ObserverSlot().exchange(observer);
}

}  // namespace pdf
