/*
 * Holds one function-local list that its callers share by reference.
 */
#include "module/styling/element_page_list.h"

namespace vlmx {

std::vector<ElementPageRecord>& ElementPageList() {
  static std::vector<ElementPageRecord> list;
  return list;
}

}  // namespace vlmx
