// Loaded faces, keyed by file and index, so each file is read once per process.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "standins/layout/fonts/font_face.h"

namespace standins::layout {

/// Faces loaded so far; the caller serialises access.
class FaceCache {
 public:
  /// The face `index` of `path`, loading it on first use; null when it cannot be loaded.
  FaceRef Get(const std::string& path, uint32_t index);

 private:
  std::map<std::pair<std::string, uint32_t>, FaceRef> faces_;
};

}  // namespace standins::layout
