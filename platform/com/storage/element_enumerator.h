// The enumerator of a storage's elements.
#pragma once

#include <vector>

#include "platform/com/ptr.h"
#include "platform/com/storage/storage_interfaces.h"

namespace com::docfile {

/// An enumerator over a list of element records taken when it was made.
Ptr<IEnumSTATSTG> MakeElementEnumerator(std::vector<STATSTG> elements);

}  // namespace com::docfile
