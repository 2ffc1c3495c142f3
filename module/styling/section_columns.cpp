/*
 * Keeps one function-local static list, created on the first call.
 */
#include "module/styling/section_columns.h"

namespace vlmx {

std::vector<MultiColumnSectionPage>& MultiColumnSectionPages() {
  static std::vector<MultiColumnSectionPage> pages;
  return pages;
}

}  // namespace vlmx
