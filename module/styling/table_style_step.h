// The table step of post-processing: the document's tables styled from Word's HTML export.
#pragma once

#include <vector>

#include "platform/pdf/handles.h"

namespace vlmx {

class CConversionContext;

/// Exports the tables as filtered HTML and styles g_SectionTables (tagging_globals.h, filled by the
/// section-list pass in tree order: the order in which HTML tables are paired with them) from it, when the
/// document may be changed, the dynamic view is being built and the feature is on; empties g_SectionTables
/// whether or not it ran. Word errors of the export record the dynamic view's failure; an error reading the
/// document's name passes.
void RunTableStyleStep(CConversionContext& context);

}  // namespace vlmx
