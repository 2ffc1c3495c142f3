/*
 * A node gets its number when it is first asked for and is queued at that moment, so asking for
 * references while writing one object is what brings the next ones into the queue.
 */
#include "standins/pdflib/documents/object_numbering.h"

#include "standins/pdflib/errors/host_error.h"

namespace standins::pdflib {

ObjectNumbering::ObjectNumbering(size_t nodeCount, const ObjectStreamPlan* plan)
    : plan_(plan), numbers_(nodeCount, 0), streamNumbers_(plan != nullptr ? plan->StreamCount() : 0, 0) {}

uint32_t ObjectNumbering::NumberOf(NodeId node) {
  if (node >= numbers_.size()) Raise(ErrorCode::kWriteFailed, "save: an object refers to an unknown object");
  // Zero marks a node without a number, since numbers start at 1.
  if (numbers_[node] != 0) return numbers_[node];
  const int32_t stream = plan_ != nullptr ? plan_->StreamOf(node) : ObjectStreamPlan::kNone;
  if (stream != ObjectStreamPlan::kNone) {
    NumberStream(stream);
  } else {
    numbers_[node] = NewNumber();
    queued_.push_back({node, ObjectStreamPlan::kNone});
  }
  return numbers_[node];
}

// With 7 as the next number, a stream of three members takes 7 and the members 8, 9 and 10. Only
// the stream is queued.
void ObjectNumbering::NumberStream(int32_t stream) {
  streamNumbers_[static_cast<size_t>(stream)] = NewNumber();
  queued_.push_back({kNullNode, stream});
  for (NodeId member : plan_->Members(stream)) numbers_[member] = NewNumber();
}

bool ObjectNumbering::TakeNext(QueuedObject& object) {
  if (queued_.empty()) return false;
  object = queued_.front();
  queued_.pop_front();
  return true;
}

}  // namespace standins::pdflib
