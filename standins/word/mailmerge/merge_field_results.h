// Filling a copy of the main document's XML with one record's values.
#pragma once

#include <pugixml.hpp>

#include "standins/word/mailmerge/merge_record.h"

namespace standins::word {

/// Replaces every MERGEFIELD under `block` (simple, or complex within one paragraph) by a run of
/// the record's value in the field's own run properties. With `suppressBlankLines`, a paragraph
/// that held only merge fields whose values are all empty is removed.
void FillMergeFields(pugi::xml_node block, const MergeRecord& record, bool suppressBlankLines);

}  // namespace standins::word
