// What a run of text asks of a font: its family as the document names it and its style.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace standins::layout {

/// A family name with bold and italic, the key under which a face is resolved.
struct FontRequest {
  std::u16string family;
  bool bold = false;
  bool italic = false;

  bool operator==(const FontRequest&) const = default;
};

/// Hash of a request, for the resolver's caches.
struct FontRequestHash {
  std::size_t operator()(const FontRequest& request) const noexcept {
    const std::size_t style = (request.bold ? 1u : 0u) | (request.italic ? 2u : 0u);
    return std::hash<std::u16string>{}(request.family) * 4 + style;
  }
};

}  // namespace standins::layout
