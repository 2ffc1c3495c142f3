// Starting and stopping the broker, the siblings and the host library's friends, in their order.
#pragma once

#include <cstdint>

#include "platform/pdf/host_library.h"

namespace vlmx {

/// Undoes one KDXLInit; stops everything when the use count reaches 0. Does nothing when the
/// libraries are not started.
void KDXLTerm();

/// The number of KDXLInit calls not yet matched by KDXLTerm.
int32_t KDXLInitUseCount();

}  // namespace vlmx

/// Starts the broker, the siblings and the host library's friends with a start-up record, or
/// counts one more user when they run: 0 on success and on a nested call, -1 when the record is
/// refused or a library fails to start, else the non-zero result of KDXLInitFriends. A failed
/// start undoes exactly what it started.
extern "C" __attribute__((visibility("default"))) int32_t KDXLInit(pdf::KDXLData* record);
