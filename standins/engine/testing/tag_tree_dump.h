// A readable dump of a document's tag tree, read back through the PDF library's tables, for tests
// that compare trees.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace standins::engine::testing {

/// What the dump shows beside the types.
struct DumpOptions {
  /// Each element's own text (the text of its marked content, not of its kids), quoted.
  bool text = true;
  /// Alternate texts as [alt: ...].
  bool alternateText = true;
  /// Object references as "OBJR".
  bool objectReferences = false;
  /// Element languages as [lang: fr-FR].
  bool languages = false;
  /// When given, each element's style in this dynamic view as {size 12, weight 400, underline},
  /// read through the style queries; {} for an empty style, nothing for none.
  pdf::DynamicView styles;
};

/// One line per element, indented two spaces per level, from the root's kids down; empty when
/// the document has no tree.
std::string DumpTagTree(pdf::Document document, const DumpOptions& options = {});

}  // namespace standins::engine::testing
