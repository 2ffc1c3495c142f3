// The pagination artifacts of a page as the engine prints Word's headers and footers: the
// watermark is split out of the header artifact into an artifact of its own, and on the dynamic
// route the header and footer artifacts of each page are gathered under a "Header" and a
// "Footer" element, which the dynamic-view styler places in the tree later.
#pragma once

#include <cstdint>

#include "module/tagging/pages/pagination_artifact_marker.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// The pagination-artifact step that page tagging hands every "Artifact" container to.
class PaginationArtifactMarker final : public IPaginationArtifactMarker {
 public:
  /// For a "/Type /Pagination" artifact of subtype "Header" or "Footer". Unless `watermarkDone`,
  /// a header artifact loses the objects of the document's watermark to a new "/Subtype
  /// /Watermark" artifact inserted just before it, and true is returned (also when it found none
  /// of them). Any other container is left alone. Host errors pass to the page walk.
  bool MarkPaginationArtifacts(TaggingContext& context, pdf::Document document, pdf::Content content,
                               int32_t index, pdf::ContentObject container, bool watermarkDone) override;
};

/// Adds the container as marked content of the element in `slot`, which is made (of `type`, not
/// attached to any parent) when the slot holds none. Every error is swallowed.
void AddHeaderFooterElementKid(TaggingContext& context, pdf::Document document, pdf::ContentObject container,
                               pdf::Element* slot, pdf::Atom type);

}  // namespace vlmx
