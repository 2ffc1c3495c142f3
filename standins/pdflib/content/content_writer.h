// Writing page objects back into content-stream bytes. Every object is written inside q and Q
// with its own matrix, clips and paint, so each stands on its own.
#pragma once

#include <string>

#include "standins/pdflib/content/content_cache.h"

namespace standins::pdflib {

class ObjectStore;
class ResourceNamer;

/// What the writer needs besides the content.
struct ContentWriteContext {
  ContentCache& cache;
  ObjectStore& objects;
  ResourceNamer& names;
  /// When set, containers whose MCID is not in it are written as artifacts without an MCID.
  const OwnedMarkedContent* owned = nullptr;
};

/// The bytes of a content.
std::string WriteContentStream(const ContentWriteContext& context, ContentId content);

}  // namespace standins::pdflib
