// Where a "B" marker run's page and box go: the element tables of the capture.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"

namespace vlmx {

/// Gives element n of the element tables the page and the box of its marker run.
class IElementBoxRecorder {
 public:
  virtual void SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) = 0;

 protected:
  ~IElementBoxRecorder() = default;
};

}  // namespace vlmx
