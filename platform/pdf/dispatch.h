// The runtime step of every call through a table: the call hook, then the slot's function.
#pragma once

#include "platform/pdf/hft.h"

namespace pdf {

/// The function in one slot, for a call that is about to be made. Tells the call hook first; a
/// missing table or an empty slot is reported to the error observer as an unbound-slot gap
/// (platform/com/error_observer.h) and raises the host error `error::kUnboundSlot`, through the
/// caller's frame as any host error.
Procedure ProcedureForCall(Hft hft, Table table, Slot slot);

}  // namespace pdf
