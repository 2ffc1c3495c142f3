// The elements of libtidy's cleaned tree copied straight into a tinyxml2 document, in place of
// printing the tree as XHTML and parsing that text again.
#pragma once

#include <tidy/tidy.h>
#include <tinyxml2.h>

namespace vlmx {

/// Moves the elements and attributes under the tree's root into the empty document, freeing the
/// tree's nodes as they are copied (the tree is left empty); text, which the table walk never
/// reads, is left out. False, with the tree and the document untouched, when the tree holds
/// something whose printed form might read back differently (markup sections and instructions,
/// a name that is not an XML name, a repeated or value-less attribute, a value with a carriage
/// return or a no-break space, a script or style that holds a CDATA delimiter): the caller then
/// takes the printed way.
bool CopyTidyElements(TidyDoc tidy, tinyxml2::XMLDocument& xml);

/// Whether every node of the tree would read back as it is copied (see CopyTidyElements).
bool IsCopyableTidyTree(TidyDoc tidy);

/// Moves the elements under `parent`, a node of a tree that IsCopyableTidyTree accepts, to the
/// end of `into`, a node of `xml`, freeing them from the tree as they are copied.
void MoveTidyChildren(TidyDoc tidy, TidyNode parent, tinyxml2::XMLDocument& xml, tinyxml2::XMLNode* into);

}  // namespace vlmx
