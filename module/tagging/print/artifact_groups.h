// The optional content of the print route's artifacts: the document's group of an artifact kind
// ("Background" for watermarks, "HeaderFooter" for headers and footers), found by name or made
// once, and the container through which a page's artifact belongs to it.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

/// The inner container of an artifact: under a PDF/A or PDF/X level a plain container tagged
/// `fallbackTag`; otherwise an "OC" container whose property list is a new membership of this
/// page in the group `groupName` (made on first need, with creator information and the
/// page-element subtype). Without a membership it falls back to the plain container, so that
/// the artifact's objects are never lost.
pdf::ContentObject OpenArtifactGroupContainer(const char* groupName, const char* pageElementSubtype,
                                              const char* fallbackTag);

/// The index, in the document's list of optional-content groups, of the first group named
/// `name`; false when there is none.
bool FindOptionalContentGroup(const char* name, int32_t& index);

/// A new container tagged "Artifact" with the property list `properties`, inline, holding
/// `content`.
pdf::ContentObject NewArtifactContainer(pdf::Object properties, pdf::Content content);

/// A direct name object of the request's document.
pdf::Object NewNameObject(const char* name);

/// A direct array holding one name.
pdf::Object NameArray(const char* name);

}  // namespace vlmx
