// Decoding stream data through the filters that the stream's dictionary names.
#pragma once

#include <string>

#include "standins/pdflib/objects/node.h"

namespace standins::pdflib {

class ObjectStore;

/// The decoded bytes of a stream; raises kDamagedFile when a filter fails and kUnsupported for
/// image filters, whose data only an image reader decodes.
std::string DecodedData(ObjectStore& objects, NodeId stream);
/// The same, for a stream that is read once: its encoded bytes, when they are still in the file,
/// stay there instead of in the store.
std::string DecodedDataReadOnce(ObjectStore& objects, NodeId stream);

}  // namespace standins::pdflib
