// The pagination-artifact step that page tagging hands "Artifact" containers to.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// Splits the watermark out of a header artifact and ties header and footer artifacts to their
/// structure.
class IPaginationArtifactMarker {
 public:
  /// Handles the "Artifact" container at `index` of `content`. With headerFooterOnly false the
  /// watermark is split off: true when it was, and a new watermark container then stands just
  /// before `index`.
  virtual bool MarkPaginationArtifacts(TaggingContext& context, pdf::Document document, pdf::Content content,
                                       int32_t index, pdf::ContentObject container,
                                       bool headerFooterOnly) = 0;

 protected:
  ~IPaginationArtifactMarker() = default;
};

}  // namespace vlmx
