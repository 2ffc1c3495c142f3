// The runtime step of every call through a table: the call hook, then the slot's function.
#pragma once

#include "platform/pdf/hft.h"

namespace pdf {

/// The function in one slot, for a call that is about to be made. Tells the call hook first; a
/// missing table or an empty slot raises the host error `error::kUnboundSlot` (through the
/// caller's frame, as any host error) and is told to the unbound-slot observer.
Procedure ProcedureForCall(Hft hft, Table table, Slot slot);

/// Told of each call that met an unbound slot, before the error is raised.
using UnboundSlotObserver = void (*)(Table table, Slot slot);

/// Sets the unbound-slot observer (null for none) and returns the previous one.
UnboundSlotObserver SetUnboundSlotObserver(UnboundSlotObserver observer);

}  // namespace pdf
