// The row steps of the table rework: column ageing, rows continued over a page break and the
// heading rows that a continued part repeats.
#pragma once

#include "module/tagging/rework_steps/element_merge.h"
#include "platform/com/hresult.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// The heading-row count of a table whose heading rows were not determined.
inline constexpr int32_t kHeaderRowsUndetermined = -1;

/// Starts a "TR": decides whether it continues a row split by a page break and (dynamic route)
/// whether it repeats the heading rows at the top of a continued part; resets the column cursor.
/// Host errors pass to the caller.
com::HRESULT BeginTableRow(TaggingContext& context, pdf::Element row);

/// Moves a continued row's content into the last row of the table before the current one, when
/// the section-level element before it is a "Table" whose last kid is an element. `rowEmptied`,
/// when given, tells whether the row was left without kids: only then may the walk remove it, or
/// the cells still in it would drop out of the tree.
com::HRESULT MergeRowIntoPreviousTable(TaggingContext& context, pdf::Element row, const ElementMerge& merge,
                                       bool* rowEmptied = nullptr);

/// Whether the element's only kid is an "Artifact" element.
bool HasSingleArtifactKid(pdf::Element element);

}  // namespace vlmx
