/*
 * Answers the two resolution indices from one constant, without querying a display.
 */
#include "platform/win/screen.h"

namespace win {

namespace {
constexpr int32_t kDotsPerInch = 96;
}  // namespace

int32_t GetScreenDeviceCaps(int32_t index) {
  return index == LOGPIXELSX || index == LOGPIXELSY ? kDotsPerInch : 0;
}

}  // namespace win
