/*
 * Stores a path's construction and painting operators end to end in one block, and copies a text
 * run's bytes out as a string.
 */
#include "standins/pdflib/content/page_object.h"

#include <algorithm>

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

PathBody::PathBody(std::string_view construction, std::string_view painting) {
  if (construction.size() > UINT32_MAX - painting.size()) Raise(ErrorCode::kBadArgument, "path too long");
  size_ = static_cast<uint32_t>(construction.size() + painting.size());
  // For "10 10 m 20 20 l" and "S" the block has 16 bytes and painting starts at 15.
  paintingStart_ = static_cast<uint32_t>(construction.size());
  operators_ = std::make_unique_for_overwrite<char[]>(size_);
  std::copy(construction.begin(), construction.end(), operators_.get());
  std::copy(painting.begin(), painting.end(), operators_.get() + paintingStart_);
}

PathBody::PathBody(const PathBody& other) : PathBody(other.Construction(), other.Painting()) {}

std::string TextRun::Bytes() const { return std::string(pieces.Bytes()); }

}  // namespace standins::pdflib
