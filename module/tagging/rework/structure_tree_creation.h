// The structure pass of the engine route: the rework of every section of the produced PDF.
#pragma once

#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Reworks the structure tree of `document`, section by section, reporting progress per page.
/// S_OK; E_ABORT when the user cancelled; E_FAIL when an exception left a step; otherwise the
/// failing result of a page-window step or of the section rework.
com::HRESULT CreateStructureTree(TaggingContext& context, pdf::Document document);

/// Reads the document's structure handles into the context, once per context. Returns S_OK.
com::HRESULT InitStructureHandles(TaggingContext& context, pdf::Document document);

}  // namespace vlmx
