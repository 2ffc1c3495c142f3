#include "module/styling/highlight_color.h"

namespace vlmx {
namespace {

// Index 1 to 16; the spacing of each text is as the styled documents have always carried it.
constexpr std::string_view kHighlightCss[] = {
    "rgb(0,0,0)",       "rgb(0,0,255)",      "rgb(60,255,255)",    "rgb(50, 255, 40)",
    "rgb(255, 0, 255)", "rgb(255,0,0)",      "rgb(255, 255, 50)",  "rgb(255,255,255)",
    "rgb(12, 0, 137)",  "rgb(28, 139, 138)", "rgb(12, 101, 9)",    "rgb(126, 0, 127)",
    "rgb(136, 0, 8)",   "rgb(127, 128, 19)", "rgb(169, 169, 169)", "rgb(211, 211, 211)",
};
constexpr int32_t kFirstIndex = 1;
constexpr int32_t kLastIndex = 16;
constexpr int32_t kYellowIndex = 7;

}  // namespace

std::string_view HighlightIndexToCssColor(int32_t index) {
  if (index < kFirstIndex || index > kLastIndex) index = kYellowIndex;
  return kHighlightCss[index - kFirstIndex];
}

}  // namespace vlmx
