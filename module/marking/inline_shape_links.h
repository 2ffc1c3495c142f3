// The link annotations of hyperlinked inline shapes after the first print: the shape's box is
// measured through Word and its link annotation made on its printed page.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Makes a link annotation for every inline shape with a link target on a printed page. A
/// shape Word fails on is passed over; failing to list the inline shapes throws com::Error.
void LinkInlineShapes(DocPrepContext& context);

}  // namespace vlmx
