#include "standins/pdflib/documents/object_numbering.h"

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

ObjectNumbering::ObjectNumbering(size_t nodeCount) : numbers_(nodeCount, 0) {}

uint32_t ObjectNumbering::NumberOf(NodeId node) {
  if (node >= numbers_.size()) Raise(ErrorCode::kWriteFailed, "save: an object refers to an unknown object");
  if (numbers_[node] == 0) {
    numbers_[node] = NewNumber();
    queued_.push_back(node);
  }
  return numbers_[node];
}

bool ObjectNumbering::TakeNext(NodeId& node) {
  if (queued_.empty()) return false;
  node = queued_.front();
  queued_.pop_front();
  return true;
}

}  // namespace standins::pdflib
