#include "module/hostlib/broker/lazy_terminate.h"

namespace vlmx::ZNR_NT_NMT {

namespace {

constexpr int32_t kHighestInitPriority = 65000;

bool TakesPartInInit(const LazyTerminate& object) {
  return object.Priority() >= 0 && object.Priority() <= kHighestInitPriority;
}

}  // namespace

LazyTerminate::LazyTerminate(TerminateRegistry& registry, std::string_view name)
    : registry_(&registry), name_(name) {
  registry.LinkAtHead(*this);
}

LazyTerminate::~LazyTerminate() { registry_->Unlink(*this); }

void TerminateRegistry::LinkAtHead(LazyTerminate& object) {
  object.next_ = head_;
  if (head_ != nullptr) head_->previous_ = &object;
  head_ = &object;
  ++count_;
}

void TerminateRegistry::Unlink(LazyTerminate& object) {
  if (object.previous_ != nullptr) object.previous_->next_ = object.next_;
  if (object.next_ != nullptr) object.next_->previous_ = object.previous_;
  if (head_ == &object) head_ = object.next_;
  object.next_ = object.previous_ = nullptr;
  --count_;
}

bool TerminateRegistry::InitAll() {
  for (LazyTerminate* object = head_; object != nullptr; object = object->Next()) {
    if (!TakesPartInInit(*object) || object->Init()) continue;
    for (LazyTerminate* done = head_; done != object; done = done->Next()) done->Terminate();
    return false;
  }
  return true;
}

void TerminateRegistry::TerminateAll() {
  for (LazyTerminate* object = head_; object != nullptr; object = object->Next()) object->Terminate();
}

}  // namespace vlmx::ZNR_NT_NMT
