// Making a paragraph's run records disjoint before their spans are cut.
#pragma once

#include "module/styling/text_run_record.h"

namespace vlmx {

/// The style of a piece that two records cover: the first record's highlight index when it is
/// highlighted, else the second's when it is, else none; nothing else.
TextStyleInfo MergeRunStyles(const TextRunRecord& first, const TextRunRecord& second);

/// Sorts the records by (start, end) and cuts them at every start and end, so that no two
/// overlap: each piece carries the union of the flags of the records that cover it and the
/// highlight of the first of them (in that order) that is highlighted. Empty records (a point of
/// the text) are kept as they are.
void MakeRunRecordsDisjoint(TextRunRecords& records);

}  // namespace vlmx
