// What a run of text asks of a font: its family as the document names it and its style.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "standins/layout/fonts/font_kind.h"

namespace standins::layout {

/// A family name with bold and italic, the key under which a face is resolved.
struct FontRequest {
  std::u16string family;
  bool bold = false;
  bool italic = false;
  /// The kind the document declares the family to be (its font table), for when it is not installed.
  std::optional<FontKind> declaredKind;

  bool operator==(const FontRequest&) const = default;
};

/// Hash of a request, for the resolver's caches.
struct FontRequestHash {
  std::size_t operator()(const FontRequest& request) const noexcept {
    const std::size_t style = (request.bold ? 1u : 0u) | (request.italic ? 2u : 0u);
    const std::size_t kind = request.declaredKind ? static_cast<std::size_t>(*request.declaredKind) + 1 : 0;
    return (std::hash<std::u16string>{}(request.family) * 8 + kind) * 4 + style;
  }
};

}  // namespace standins::layout
