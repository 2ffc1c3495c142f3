#include "module/workflow/structure_pass_observer.h"

#include <utility>

namespace vlmx {

namespace {

StructurePassObserver& Observer() {
  static StructurePassObserver observer;
  return observer;
}

}  // namespace

StructurePassObserver SetStructurePassObserver(StructurePassObserver observer) {
  return std::exchange(Observer(), std::move(observer));
}

void NotifyStructurePass(com::HRESULT result, const TaggingContext& context) {
  if (Observer()) Observer()(result, context);
}

}  // namespace vlmx
