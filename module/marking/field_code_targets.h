// The bookmark that a cross-reference field or a table-of-contents entry points at, cut out of the
// field's code text, and the test for a plain REF field (one without the \r, \n, \w and \p
// switches). Pure string work on the code as Word gives it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/word/constants.h"

namespace vlmx {

/// Where a field's link record goes.
enum class FieldLinkRoute { None, CrossReference, TocEntry };

/// The route of a field of `fieldType` with the code `code`: PAGEREF to a "_toc" bookmark and
/// HYPERLINK are TOC entries; REF, NOTEREF and other PAGEREF fields are cross-references.
FieldLinkRoute FieldRouteOf(word::WdFieldType fieldType, std::u16string_view code);

/// The bookmark name of a cross-reference field, in lower case; empty when there is none.
std::u16string ParseXRefTarget(word::WdFieldType fieldType, std::u16string_view code);

/// The bookmark name of a table-of-contents entry: lower case from a PAGEREF, upper case from a
/// HYPERLINK's \l switch; empty when there is none.
std::u16string ParseTocTarget(word::WdFieldType fieldType, std::u16string_view code);

/// Where "ref" stands in the lower-cased code of a REF field that is not in the PAGEREF form;
/// none for other fields.
std::optional<int32_t> RefKeywordPosition(word::WdFieldType fieldType, std::u16string_view code);

/// Whether `code`, lower-cased, has none of the switches \r, \n, \w and \p at or after `refPosition`.
bool IsPlainRefCode(std::u16string_view code, int32_t refPosition);

/// The text-frame form of the test: "REF" must stand in upper case, the switches in lower case.
bool IsPlainTextFrameRefCode(std::u16string_view code);

}  // namespace vlmx
