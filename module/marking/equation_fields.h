// Marker runs around EQ fields and inside their codes, which the tagging reads back as the ruby
// elements "RT" ("A") and "RB" ("E").
#pragma once

namespace vlmx {

class DocPrepContext;

/// Marks the EQ fields of the main text: "A" before and "E" or "A" after each field, and in its
/// code "AE" after the raised text (codes with both "\s\up" and "\s\do") or "E" before the base
/// text and before the code's last character. Field codes shown for the work are hidden again
/// on every way out. Word's failures throw com::Error.
void MarkEquationFields(DocPrepContext& context, bool skipHeadings);

}  // namespace vlmx
