// The interface broker that the sibling libraries share (ZNR.DLL): a lookup of procedures by
// interface, method and procedure name, with the broker's own core interfaces behind it.
#pragma once

#include <cstdint>

#include "platform/pdf/broker.h"

namespace standins::pdflib {

/// Starts the broker with the caller's memory callbacks and returns its lookup.
pdf::broker::Lookup StartBroker(pdf::broker::Allocate allocate, pdf::broker::Free free);
/// Stops the broker; the procedures it handed out keep working on what still lives.
void StopBroker();
/// The lookup while the broker runs, else null.
pdf::broker::Lookup RunningBroker();

/// The broker's lookup: the procedure, or null when the broker does not run or has no such one.
pdf::broker::Procedure LookupProcedure(const char* interfaceName, const char* methodName,
                                       const char* procedureName);

}  // namespace standins::pdflib
