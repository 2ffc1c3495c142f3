/*
 * Reads one run of a text object through the host's page-edit calls and answers questions about
 * its bytes, font and script. Nothing is cached, so each call asks the host again.
 */
#include "module/tagging/print/run_text.h"

#include <algorithm>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/text_run_unicode.h"
#include "module/tagging/pages/marker_run_text.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"

namespace vlmx {

std::u16string RawRunText(pdf::ContentObject text, int32_t run) {
  const int32_t count = CallHost(pdf::PageEditRead::RunByteCount, text, pdf::kByRun, run);
  if (count <= 0) return {};
  // Sized in units but filled in bytes, so the tail stays zero: three bytes fill the first unit
  // and half of the second, and the length is still three.
  std::u16string units(static_cast<size_t>(count), u'\0');
  CallHost(pdf::PageEditRead::RunBytes, text, pdf::kByRun, run, reinterpret_cast<char*>(units.data()));
  return units;
}

pdf::Atom RunFontName(pdf::ContentObject text, int32_t run) {
  const pdf::ContentFont font = CallHost(pdf::PageEditRead::RunFont, text, pdf::kByRun, run);
  pdf::FontAttributes attributes;
  CallHost(pdf::PageEditRead::FontAttributesOf, font, &attributes);
  return attributes.name;
}

bool IsMarkerRun(pdf::ContentObject text, int32_t run) {
  const char* name = AtomText(RunFontName(text, run));
  return name != nullptr && IsMarkerFontName(name);
}

bool IsComplexScriptCharacter(char16_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0590 && c <= 0x05FF) || (c >= 0x0E00 && c <= 0x0E7F);
}

bool IsComplexScriptRun(pdf::ContentObject text, int32_t run) {
  const std::optional<std::u16string> unicode = GetTextRunUnicode(text, pdf::kByRun, run);
  // One matching character is enough; missing or empty text gives false.
  return unicode && std::any_of(unicode->begin(), unicode->end(), IsComplexScriptCharacter);
}

}  // namespace vlmx
