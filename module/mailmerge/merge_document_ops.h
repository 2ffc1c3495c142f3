// Small Word operations around a merge: the record-rule fields of the main document, bringing
// the main document back to the front, and unique temporary file names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/dispatch.h"
#include "platform/word/application.h"

namespace vlmx {

/// Appends "\n - " and the add-in text of each record-rule kind that the active document's
/// merge fields hold (NEXT and NEXTIF text 506, SKIPIF text 508), each kind once. 1 when the
/// merge has no fields at all, else 0. Failing Word calls throw.
int32_t ListMergeRuleFields(const word::Application& application, com::IDispatch* strings,
                            std::u16string& text);

/// Makes the open document of that full name (compared exactly) the active one: 0 when it is
/// active afterwards, 1 when none has that name or a Word call failed.
int32_t ActivateDocumentByFullName(const word::Application& application, std::u16string_view fullName);

/// prefix + "Pnd" + the local year, month, day, hour, minute, second and millisecond, unpadded,
/// + "." + extension.
std::u16string MakeTimestampedFileName(std::u16string_view prefix, std::u16string_view extension);

}  // namespace vlmx
