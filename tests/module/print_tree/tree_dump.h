// A readable dump of the structure elements the objects tree makes: types, /Lang and the
// entries of their attribute objects.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace print_tree_test {

/// One line per element, two spaces per level: "TD Table{ColSpan=2 RowSpan=1} Layout{...}".
std::string DumpElement(pdf::Element element, int depth = 0);

/// The dump of every kid of the document's tree root; empty without a tree.
std::string DumpTree(pdf::Document document);

/// A PDF value as the dump writes it: 3, /Name, 1.5, [a b], (text).
std::string DumpValue(pdf::Object value);

}  // namespace print_tree_test
