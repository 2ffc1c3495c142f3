// A watcher of the engine route's structure pass: it learns how each structure-tree creation
// ended and sees the tagging context as the rework left it. Watching changes nothing.
#pragma once

#include <functional>

#include "platform/com/hresult.h"

namespace vlmx {

class TaggingContext;

/// Called after each structure-tree creation with its result and the context it worked on.
using StructurePassObserver = std::function<void(com::HRESULT result, const TaggingContext& context)>;

/// Installs the process's watcher (an empty function removes it); returns the one it replaces.
StructurePassObserver SetStructurePassObserver(StructurePassObserver observer);

/// Tells the watcher, if there is one.
void NotifyStructurePass(com::HRESULT result, const TaggingContext& context);

}  // namespace vlmx
