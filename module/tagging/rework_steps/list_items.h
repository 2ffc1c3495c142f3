// The list walker of the rework: pairs the items of one "L" with the Word paragraphs behind them
// and nests a list that stands directly in a list under the body of the item before it.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_client.h"
#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// How one walk of a list is run.
struct ListWalkOptions {
  /// Register the items' paragraph IDs for structure destinations and cross-references.
  bool registerIds = false;
  /// The cell being walked paints its background with a path; handed to the styling.
  bool backgroundPath = false;
  /// Start with the list's second kid: the first continues an item paired on the previous page.
  bool skipFirst = false;
};

/// Walks the kids of `list`, moving `paragraph` on by the Word paragraphs they stand for (it is
/// left empty when Word has no next paragraph). On the dynamic route every kid that consumed a
/// paragraph adds 1 to `*itemCount`. A list standing directly in the list after an item whose
/// last kid is an "LBody" is moved to the end of that body; nested lists are walked right after
/// the item they belong to. A host error ends the walk, keeping what was done; a Word error
/// while reading a paragraph ID passes to the caller.
void ProcessListItems(TaggingContext& context, pdf::Element list, com::Dispatch& paragraph,
                      int32_t* itemCount, const ListWalkOptions& options);

}  // namespace vlmx
