#include "module/workflow/conformance_names.h"

namespace vlmx {

std::u16string ConformanceNameFromCode(int32_t code) {
  switch (code) {
    case 1:
    case 2:
      return u"PDF/A-1";
    case 3:
    case 4:
      return u"PDF/A-2";
    case 5:
    case 6:
      return u"PDF/A-3";
    case 7:
      return u"PDF/X-1";
    case 8:
      return u"PDF/X-3";
    default:
      return {};
  }
}

}  // namespace vlmx
