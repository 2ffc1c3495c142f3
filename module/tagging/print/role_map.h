// The role map of the print route's structure tree: the module's own structure types and the
// character-style types, mapped to standard ones.
#pragma once

namespace vlmx {

class DocPrepContext;

/// Creates the tree root and its role map when missing and maps the module's types and every
/// collected character-style name. Host errors pass to the caller's frame.
void BuildRoleMap(const DocPrepContext& context);

}  // namespace vlmx
