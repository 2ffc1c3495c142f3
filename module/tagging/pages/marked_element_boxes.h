// The page and box that a bookmark's marker run gives its record in the marking's element tables.
#pragma once

#include "module/tagging/pages/element_box_recorder.h"

namespace vlmx {

/// Records, once per element, the page and box of its "B" marker run into the record that
/// FindMarkedElement finds for the element number; numbers that find none are passed over.
class MarkedElementBoxes final : public IElementBoxRecorder {
 public:
  void SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) override;
};

}  // namespace vlmx
