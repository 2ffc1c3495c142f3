/*
 * Fills the width table, which grows to the highest code set so far; codes above kMaxCode are
 * ignored.
 */
#include "standins/pdflib/fonts/code_widths.h"

namespace standins::pdflib {

void CodeWidths::Set(uint32_t code, double width) {
  if (code > kMaxCode) return;
  if (code >= widths_.size()) {
    widths_.resize(code + 1, kUnset);
    set_.resize(code + 1);
  }
  // Setting a code again must not count it twice.
  if (!set_[code]) ++count_;
  set_[code] = true;
  widths_[code] = width;
}

}  // namespace standins::pdflib
