/*
 * Reads an element's alternate text through a temporary host text object, giving an empty string
 * when there is none.
 */
#include "module/styling/element_alt_text.h"

#include "module/include/hft_table.h"
#include "module/structmodel/host_text.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

std::string ElementAltText(pdf::Element element) {
  if (!CallHost(pdf::StructRead::HasAltText, element)) return {};
  const ScopedHostText text(CallHost(pdf::BaseExtra::NewText));
  CallHost(pdf::StructRead::AltTextInto, element, text.Get());
  const char* bytes = CallHost(pdf::BaseExtra::CString, text.Get(), 0);
  // The string copies the bytes before the scoped text object is destroyed.
  return bytes == nullptr ? std::string() : std::string(bytes);
}

}  // namespace vlmx
