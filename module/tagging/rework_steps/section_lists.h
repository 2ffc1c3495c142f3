// The section list pass of the dynamic view: lists that the printed pages cut into fragments are
// joined again, needless nesting is flattened, paragraphs indented under a list join its last
// item. On the same walk the section-level kids are filed page by page for the reading order,
// and the section-level tables are collected for the table styling.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

struct CIncorrectTagFixer;

/// Walks every section of the conversion's structure tree once. A host error ends the pass.
void ProcessSectionLists(CIncorrectTagFixer& fixer);

/// A list whose only kid is a list (and so on) becomes one list of the innermost items.
void FlattenSingleNestedList(pdf::Element list);

/// The last item body of a list: its last "LI"'s last kid when that is an "LBody", searched into
/// a last kid that is itself an "L"; none otherwise.
pdf::Element FindLastItemBody(pdf::Element list);

}  // namespace vlmx
