// The table of the elements of one colour range.
#pragma once

#include <cstdint>

namespace vlmx {

/// The elements whose colour ids lie in [firstColor, lastColor]; the capture steps fill it.
class CElementTable {
 public:
  CElementTable(int32_t firstColor, int32_t lastColor, int32_t tableIndex, int32_t reserve);

  int32_t FirstColor() const { return firstColor_; }
  int32_t LastColor() const { return lastColor_; }
  int32_t TableIndex() const { return tableIndex_; }

 private:
  int32_t firstColor_;
  int32_t lastColor_;
  int32_t tableIndex_;
};

}  // namespace vlmx
