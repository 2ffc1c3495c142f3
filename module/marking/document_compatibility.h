// The Word document's compatibility mode, read once per document.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_client.h"

namespace vlmx {

/// The highest compatibility mode whose shape links carry an identifier in their text.
inline constexpr int32_t kLastShapeLinkCompatibilityMode = 12;

/// The document's "CompatibilityMode", read late-bound; 0 when Word has no such member or its
/// value is not an integer.
int32_t GetDocumentCompatibilityMode(const com::Dispatch& document);

}  // namespace vlmx
