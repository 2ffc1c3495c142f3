// A short stand-in for rendered content bytes, so that unchanged content can be recognised
// without keeping a second copy of every page's stream.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace standins::pdflib {

/// The length and hash of some rendered content; equal bytes give equal digests.
struct ContentDigest {
  size_t size = 0;
  size_t hash = 0;

  bool operator==(const ContentDigest&) const = default;
};

/// The digest of `bytes`.
inline ContentDigest DigestOf(std::string_view bytes) {
  return {bytes.size(), std::hash<std::string_view>{}(bytes)};
}

}  // namespace standins::pdflib
