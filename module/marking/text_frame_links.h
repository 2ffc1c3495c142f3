// The hyperlinks of text frames (text boxes, canvas items, group members) on the print route,
// marked frame by frame in the order of the shape walk, before those of the main text.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Marks the hyperlinks of every text frame when any link option is on. A failure of the walk's
/// first step ends the pass quietly; later Word failures throw com::Error.
void CollectTextFrameLinks(DocPrepContext& context);

}  // namespace vlmx
