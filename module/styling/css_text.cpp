/*
 * Maps paragraph alignment codes to CSS words and strips leading white space.
 */
#include "module/styling/css_text.h"

namespace vlmx {
namespace {

constexpr int32_t kAlignCenter = 1;
constexpr int32_t kAlignRight = 2;
constexpr int32_t kAlignJustify = 3;
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}  // namespace

std::string_view TextAlignName(int32_t alignment) {
  switch (alignment) {
    case kAlignCenter:
      return "center";
    case kAlignRight:
      return "right";
    case kAlignJustify:
      return "justify";
    default:
      return "left";
  }
}

// For a text of white space alone the search gives npos, and erasing that many characters empties
// it.
void TrimLeadingSpace(std::string& text) { text.erase(0, text.find_first_not_of(kWhiteSpace)); }

}  // namespace vlmx
