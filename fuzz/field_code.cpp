// Fuzzes the marking's cuts of field codes: the link route of a field, the bookmarks of
// cross-references and table-of-contents entries, and the tests for plain REF fields and TOC
// entry links (input as fuzz/field_text.h reads it).
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/field_text.h"
#include "fuzz/fuzz_check.h"
#include "module/marking/field_code_targets.h"
#include "module/marking/link_targets.h"

namespace {

using namespace fuzz_fields;

void CheckRoute(const FieldInput& input) {
  const vlmx::FieldLinkRoute route = vlmx::FieldRouteOf(input.type, input.code);
  const bool linking = input.type == word::WdFieldType::Ref || input.type == word::WdFieldType::PageRef ||
                       input.type == word::WdFieldType::NoteRef || input.type == word::WdFieldType::Hyperlink;
  VLMX_FUZZ_CHECK((route == vlmx::FieldLinkRoute::None) == !linking);
}

void CheckTargets(const FieldInput& input) {
  const std::u16string xref = vlmx::ParseXRefTarget(input.type, input.code);
  VLMX_FUZZ_CHECK(!HasAsciiUpper(xref));
  VLMX_FUZZ_CHECK(ContainsIgnoringAsciiCase(input.code, xref));
  const std::u16string toc = vlmx::ParseTocTarget(input.type, input.code);
  if (input.type == word::WdFieldType::Hyperlink)
    VLMX_FUZZ_CHECK(!HasAsciiLower(toc));
  else
    VLMX_FUZZ_CHECK(!HasAsciiUpper(toc));
  VLMX_FUZZ_CHECK(ContainsIgnoringAsciiCase(input.code, toc));
}

void CheckPlainRef(const FieldInput& input) {
  const std::optional<int32_t> ref = vlmx::RefKeywordPosition(input.type, input.code);
  if (ref) {
    VLMX_FUZZ_CHECK(*ref >= 0 && static_cast<size_t>(*ref) + 3 <= input.code.size());
    vlmx::IsPlainRefCode(input.code, *ref);
  }
  vlmx::IsPlainRefCode(input.code, static_cast<int32_t>(input.code.size()) + 1);
  vlmx::IsPlainTextFrameRefCode(input.code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const FieldInput input = ReadFieldInput(data, size);
  CheckRoute(input);
  CheckTargets(input);
  CheckPlainRef(input);
  vlmx::IsTocEntryFieldCode(input.code);
  return 0;
}
