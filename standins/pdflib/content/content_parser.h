// Reading a content stream into page objects.
#pragma once

#include <string>

#include "standins/pdflib/content/page_object.h"

namespace standins::pdflib {

class ContentCache;
class ObjectStore;

/// Parses decoded content-stream bytes into a new content of `page`, with `resources` for the
/// names the operators use. Unknown operators and marked points are dropped; a damaged stream
/// gives the objects read before the damage.
ContentId ParseContentStream(ContentCache& cache, ObjectStore& objects, const std::string& data, NodeId page,
                             NodeId resources);

}  // namespace standins::pdflib
