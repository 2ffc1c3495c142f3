// The attach pass of a printed page: the objects-tree elements that received content on the
// page take their place in the structure tree, with their ancestors, the Word section at the top
// of each chain, their link annotations and the floating shapes of the page.
#pragma once

namespace vlmx {

struct PageTagRecord;

/// Inserts the page's elements into the structure tree (appending, so that kids stand in the
/// order the pages reach them), makes the link annotations of the rectangles collected on the
/// page, places the page's floating shapes, and gives every table without a body row one empty
/// "TR". Called once per page after the walk; host errors pass to the caller's frame.
void AttachPageElements(PageTagRecord& record);

}  // namespace vlmx
