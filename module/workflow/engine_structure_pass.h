// The structure pass over the engine's tagged PDF, with Word held still around it.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;
class TaggingContext;

/// How the structure pass ended.
enum class StructurePassResult { Done, Cancelled };

/// With screen updating and pagination off and the print layout view on (put back afterwards),
/// removes the marker runs when the dynamic view is made from a marked document, and reworks the
/// structure tree of `document` when the settings allow it and a tagging context exists.
StructurePassResult RunEngineStructurePass(CConversionContext& context, TaggingContext* tagging,
                                           pdf::Document document);

}  // namespace vlmx
