// The classes of a structure element as the class-number reader sees them, over the host.
#pragma once

#include "module/styling/class_number.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Reads and removes an element's classes (StructRead 13 and 14, StructWrite 18). Reads open no
/// frame, so their host errors pass to the caller's; a refused removal throws StyleHostError.
class HostElementClasses : public ElementClasses {
 public:
  explicit HostElementClasses(pdf::Element element) : element_(element) {}
  int32_t ClassCount() const override;
  std::string ClassName(int32_t index) const override;
  void RemoveClass(int32_t index) override;

 private:
  pdf::Element element_;
};

}  // namespace vlmx
