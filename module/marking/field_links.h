// Link records of cross-reference fields and table-of-contents entries: where the bookmark lies
// (page and box), which paragraph holds the field, and the "X" marker runs of cross-references.
// The field-code pass calls these steps in two sweeps over the same fields: the first measures
// and marks, the second numbers the paragraphs once every marker is in.
#pragma once

#include <cstddef>
#include <string>

#include "platform/word/all.h"

namespace vlmx {

class DocPrepContext;

/// The sweep of the field-code pass.
enum class FieldSweep { Measure = 1, Number = 2 };

/// What the field-code pass hands to each step: the context, the window whose Selection the
/// steps move, and where the numbering sweep stands in the two lists.
struct FieldPassState {
  DocPrepContext& context;
  word::Window window;
  size_t xrefCursor = 0;
  size_t tocCursor = 0;
};

/// The step of a cross-reference field whose bookmark is `target`. A bookmark Word cannot find
/// passes the field over. Returns false when the user cancelled; Word's failures throw.
bool RecordXRefField(FieldPassState& state, const word::Field& field, const std::u16string& target,
                     FieldSweep sweep);

/// The step of a table-of-contents entry whose bookmark is `target`; entries get no marker.
/// Returns false when the user cancelled; Word's failures throw.
bool RecordTocField(FieldPassState& state, const word::Field& field, const std::u16string& target,
                    FieldSweep sweep);

}  // namespace vlmx
