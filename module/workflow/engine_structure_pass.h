// The structure pass over the engine's tagged PDF, with Word held still around it.
#pragma once

namespace vlmx {

class CConversionContext;

/// How the structure pass ended.
enum class StructurePassResult { Done, Cancelled };

/// With screen updating and pagination off and the print layout view on (put back afterwards),
/// removes the marker runs when the dynamic view is made from a marked document, and reworks the
/// structure tree when the settings allow it.
StructurePassResult RunEngineStructurePass(CConversionContext& context);

}  // namespace vlmx
