#include "standins/pdflib/siblings/broker_objects.h"

#include <cstdlib>

namespace standins::pdflib::broker_objects {

Buffer::Buffer(std::size_t size, void* given, pdf::broker::BufferDataRelease releaseData)
    : Counted(kBufferKind), size(size), data(given), release(releaseData), owned(given == nullptr) {
  if (owned) data = std::calloc(size == 0 ? 1 : size, 1);
}

Buffer::~Buffer() {
  if (owned) {
    std::free(data);
  } else if (release != nullptr) {
    release(data);
  }
}

void AddRef(pdf::broker::Handle handle) {
  if (handle != nullptr) ++static_cast<Counted*>(handle)->references;
}

void Release(pdf::broker::Handle handle) {
  if (handle == nullptr) return;
  auto* counted = static_cast<Counted*>(handle);
  if (!counted->permanent && --counted->references == 0) delete counted;
}

}  // namespace standins::pdflib::broker_objects
