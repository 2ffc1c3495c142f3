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

bool TerminateRegistry::InitAll() {
  for (LazyTerminate* object = Head(); object != nullptr; object = object->Next()) {
    if (!TakesPartInInit(*object) || object->Init()) continue;
    for (LazyTerminate* done = Head(); done != object; done = done->Next()) done->Terminate();
    return false;
  }
  return true;
}

void TerminateRegistry::TerminateAll() {
  for (LazyTerminate* object = Head(); object != nullptr; object = object->Next()) object->Terminate();
}

}  // namespace vlmx::ZNR_NT_NMT
