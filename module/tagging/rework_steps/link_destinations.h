// Structure destinations for the internal links of the produced PDF: every GoTo link that was
// made for a Word cross-reference, a hyperlink to a bookmark or a contents entry also names the
// structure element of its target paragraph.
#pragma once

namespace vlmx {

struct StructuredDestinationBuilder;

/// Adds links to contents entries that have none, drops invalid annotations, records every
/// page's height, gives the page's GoTo links the structure destinations of their
/// cross-reference entries, and then runs the outline step. A Word error while reading the tables
/// of contents passes to the caller; an error on one page skips the rest of that page. Nothing
/// happens for a null builder.
void AddStructuredDestinations(StructuredDestinationBuilder* builder);

}  // namespace vlmx
