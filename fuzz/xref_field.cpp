// Fuzzes the capture's reading of the bookmark that a reference field or a table-of-contents
// hyperlink names (input as fuzz/field_text.h reads it).
#include <cstdint>
#include <string>

#include "fuzz/field_text.h"
#include "fuzz/fuzz_check.h"
#include "module/capture/xref_field_parser.h"

namespace {

using namespace fuzz_fields;

bool IsReferenceType(word::WdFieldType type) {
  return type == word::WdFieldType::Ref || type == word::WdFieldType::PageRef ||
         type == word::WdFieldType::NoteRef;
}

void CheckReference(const FieldInput& input) {
  const std::u16string bookmark = vlmx::ParseReferenceFieldCode(input.type, input.code);
  // The other types are Formula, Hyperlink and Page, and Empty for input under two bytes. A
  // reference type may still yield no bookmark.
  if (!IsReferenceType(input.type)) VLMX_FUZZ_CHECK(bookmark.empty());
  VLMX_FUZZ_CHECK(!HasAsciiUpper(bookmark));
  // Case is ignored because the bookmark comes back without capitals, whatever the code held. An
  // empty bookmark passes, being found at position 0.
  VLMX_FUZZ_CHECK(ContainsIgnoringAsciiCase(input.code, bookmark));
}

void CheckTocHyperlink(const FieldInput& input) {
  bool isTocHyperlink = true;
  const std::u16string bookmark = vlmx::ParseTocHyperlinkCode(input.code, &isTocHyperlink);
  if (!isTocHyperlink) VLMX_FUZZ_CHECK(bookmark.empty());
  // Here the bookmark is in capitals, the reverse of the reference parser: a name written "_Toc12"
  // can only come back as "_TOC12".
  if (!bookmark.empty()) VLMX_FUZZ_CHECK(bookmark.starts_with(u"_TOC"));
  VLMX_FUZZ_CHECK(!HasAsciiLower(bookmark));
  VLMX_FUZZ_CHECK(ContainsIgnoringAsciiCase(input.code, bookmark));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FieldInput input = ReadFieldInput(data, size);
  CheckReference(input);
  // The field type is not passed on, so this parser sees the code whichever type the first byte
  // chose.
  CheckTocHyperlink(input);
  return 0;
}
