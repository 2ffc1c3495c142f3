/*
 * Reads one late-bound property and sorts the answer by variant type; a null document, a failed
 * call or a non-integer value gives 0.
 */
#include "module/marking/document_compatibility.h"

#include "module/workflow/dispatch_helpers.h"
#include "platform/com/variant.h"

namespace vlmx {

int32_t GetDocumentCompatibilityMode(const com::Dispatch& document) {
  com::Variant mode;
  if (!document ||
      com::FAILED(DispatchGetPropertyByName(document.Raw(), u"CompatibilityMode", mode.Out(), 0)))
    return 0;
  if (mode.vt == com::VT_I4) return mode.lVal;
  if (mode.vt == com::VT_I2) return mode.iVal;
  return 0;
}

}  // namespace vlmx
