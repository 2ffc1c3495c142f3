// The storage objects: the root of an open compound file and its sub-storages.
#pragma once

#include <memory>
#include <string>

#include "platform/com/ptr.h"
#include "platform/com/storage/docfile.h"
#include "platform/com/storage/storage_interfaces.h"

namespace com::docfile {

/// The root storage object of an open file; Stat names it `statName` (the path it was opened by).
Ptr<IStorage> MakeRootStorageObject(std::shared_ptr<Docfile> file, STGM mode, std::u16string statName);

/// S_OK for the mode of a stream or sub-storage opened inside a storage whose own writes are
/// `parentWrites`: sharing must be exclusive, sub-elements are never transacted.
HRESULT CheckChildMode(STGM mode, bool parentWrites);

}  // namespace com::docfile
