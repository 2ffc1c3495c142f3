// Page-content containers addressed by their index path from the page content down, e.g. 3,0,2.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The indices from the page content down to a container; ordered number by number, a prefix
/// first.
using ContainerPath = std::vector<int32_t>;

/// Whether `target` lies in `content` at any depth; its path is appended to `path`. Opens no frame.
bool FindContainerPath(pdf::ContentObject target, pdf::Content content, ContainerPath* path);

/// Removes the container at `path` and every ancestor container that it leaves empty, up to the
/// first one that still holds something. Nothing when the path does not lead through containers.
/// Opens no frame.
void RemoveEmptyContainerPath(pdf::Content pageContent, const ContainerPath& path);

}  // namespace vlmx
