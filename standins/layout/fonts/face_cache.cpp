/*
 * Looks a face up by path and index and loads it on a miss; a failed load is kept as null too.
 */
#include "standins/layout/fonts/face_cache.h"

namespace standins::layout {

FaceRef FaceCache::Get(const std::string& path, uint32_t index) {
  auto key = std::make_pair(path, index);
  auto found = faces_.find(key);
  if (found != faces_.end()) return found->second;
  FaceRef face = FontFace::Load(path, index);
  faces_.emplace(std::move(key), face);
  return face;
}

}  // namespace standins::layout
