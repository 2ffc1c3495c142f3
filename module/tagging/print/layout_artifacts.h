// Layout artifacts: the lines and fills of a printed page that no element or artifact claims
// (cell and paragraph borders and shading, underlines, note separators, text-box outlines).
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

struct PageTagRecord;

/// Copies the object into a "Layout" artifact at the end of the rebuilt page, so that nothing
/// of the page is left outside both the structure and the artifacts. Objects that follow one
/// another on the rebuilt page share one artifact.
void TagLayoutArtifactObject(PageTagRecord& record, pdf::ContentObject object);

}  // namespace vlmx
