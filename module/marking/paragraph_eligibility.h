// Whether the paragraph at the Selection may be marked: the test every marking pass asks first,
// with the heading-style test and the field targets of a section's headers and footers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/com/variant.h"
#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Arabic (Saudi Arabia): text the passes that type into a paragraph leave alone.
inline constexpr int32_t kLanguageArabic = 1025;

/// True when the paragraph holding the Selection may be marked: not Arabic on a pass that types
/// text (`textMarkerPass`), not a heading when `skipHeadings`, not of a style that its section's
/// headers and footers refer to, and not of a style that the add-in's bookmark styles accept in
/// bookmark mode 1. `isTocStyle`, when given, learns whether the style's name begins with "TOC".
/// Errors after the language read leave the verdict reached so far.
bool CanMarkParagraph(DocPrepContext& context, const word::Selection& selection, bool skipHeadings,
                      bool textMarkerPass, bool* isTocStyle = nullptr);

/// Whether a style name begins (in any case) with the local name of Heading 1 cut before its
/// "1"; the prefix is read once per context. Word's failures throw com::Error.
bool IsHeadingStyleName(DocPrepContext& context, std::u16string_view name);

/// The targets string of a section (0-based): the codes of the REF and STYLEREF fields of its
/// headers and footers and the heading names those STYLEREF fields name, joined by ";", with the
/// styles of their targets after them when `withTargetStyles`. Each section is scanned once.
std::u16string CollectSectionFieldTargets(DocPrepContext& context, int32_t sectionIndex,
                                          bool withTargetStyles);

/// The name of a style as Word gives Range.Style or Paragraph.Style: the text itself, or the
/// style object's local name; empty for any other value.
std::u16string StyleNameOf(const com::Variant& value);

/// Adds a piece to a ";"-joined targets string unless the string holds it already.
void AddTargetPiece(std::u16string& targets, std::u16string_view piece);

}  // namespace vlmx
