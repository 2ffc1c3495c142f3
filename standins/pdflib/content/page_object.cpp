#include "standins/pdflib/content/page_object.h"

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

PathBody::PathBody(std::string_view construction, std::string_view painting)
    : paintingStart_(static_cast<uint32_t>(construction.size())) {
  if (construction.size() > UINT32_MAX - painting.size()) Raise(ErrorCode::kBadArgument, "path too long");
  operators_.reserve(construction.size() + painting.size());
  operators_.append(construction).append(painting);
}

std::string TextRun::Bytes() const {
  std::string bytes;
  for (const TextPiece& piece : pieces) bytes += piece.bytes;
  return bytes;
}

}  // namespace standins::pdflib
