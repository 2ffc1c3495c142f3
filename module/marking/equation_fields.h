// Marker runs around EQ fields and inside their codes, which the tagging reads back as the ruby
// elements "RT" ("A") and "RB" ("E").
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Marks the EQ fields of the main text: "A" before and "E" or "A" after each field, and in its
/// code "AE" after the raised text (codes with both "\s\up" and "\s\do") or "E" before the base
/// text and before the code's last character. Field codes shown for the work are hidden again
/// on every way out. Word's failures throw com::Error.
void MarkEquationFields(DocPrepContext& context, bool skipHeadings);

/// The print route's markers of one EQ field, placed with `selection`; Word before version 10
/// gets "AE" before a one-level field and no "E" after its raised text. Returns whether the field
/// was marked (and then sets the context's equation flag); a code with "\s\do" but no "\s\up",
/// or an empty code, is not. Word's failures throw com::Error.
bool MarkEquationField(DocPrepContext& context, const word::Field& field, const word::Selection& selection);

}  // namespace vlmx
