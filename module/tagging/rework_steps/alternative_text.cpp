#include "module/tagging/rework_steps/alternative_text.h"

#include "module/include/hft_table.h"
#include "module/structmodel/host_text.h"
#include "platform/pdf/base_extra.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

std::u16string AlternativeTextOf(pdf::Element element) {
  if (!CallHost(pdf::StructRead::HasAltText, element)) return {};
  const ScopedHostText text(CallHost(pdf::BaseExtra::NewText));
  CallHost(pdf::StructRead::AltTextInto, element, text.Get());
  const char16_t* chars = CallHost(pdf::BaseExtra::WideChars, text.Get());
  return chars == nullptr ? std::u16string() : std::u16string(chars);
}

}  // namespace vlmx
