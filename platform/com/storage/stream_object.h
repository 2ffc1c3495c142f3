// The stream objects handed out by storages.
#pragma once

#include <memory>

#include "platform/com/ptr.h"
#include "platform/com/storage/docfile.h"
#include "platform/com/storage/storage_interfaces.h"

namespace com::docfile {

/// A new stream object on a stream element, with the access of `mode`.
Ptr<IStream> MakeStreamObject(std::shared_ptr<Docfile> file, ElementPtr element, STGM mode);

/// Whether a mode asks for reading, or for writing.
inline bool ModeReads(STGM mode) { return (mode & STGM_ACCESS_MASK) != STGM_WRITE; }
inline bool ModeWrites(STGM mode) { return (mode & STGM_ACCESS_MASK) != STGM_READ; }

}  // namespace com::docfile
