// The text of an object stream's members, made on a worker thread before the numbering reaches
// the stream, and packed into the stream once it has: the saving thread then only numbers the
// references that the text met.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "standins/pdflib/documents/deferred_references.h"
#include "standins/pdflib/documents/object_stream.h"
#include "standins/pdflib/objects/object_store.h"

namespace standins::pdflib {

/// The members' text, each followed by a newline, with its references still to be numbered.
struct UnnumberedMembers {
  std::string text;
  /// Where each member's text ends, its newline excluded.
  std::vector<size_t> ends;
  DeferredReferences references;
};

/// Writes the text of `members`, which are objects but no streams. Only reads the store.
UnnumberedMembers SerializeMembers(const ObjectStore& store, const std::vector<NodeId>& members);

/// The stream of the members numbered `memberNumbers`, with `referenceNumbers` written in for
/// their references, in the order of `UnnumberedMembers::references`.
ObjectStream::Packed PackNumbered(const UnnumberedMembers& members,
                                  const std::vector<uint32_t>& memberNumbers,
                                  const std::vector<uint32_t>& referenceNumbers);

}  // namespace standins::pdflib
