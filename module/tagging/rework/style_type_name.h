// A Word style name as the structure type of the element that stands for its paragraph.
#pragma once

#include <string>
#include <string_view>

#include "platform/pdf/handles.h"

namespace vlmx {

class TaggingContext;

/// The UTF-8 type name of a style: cut to at most `limit` bytes at a character boundary when
/// `limit` is not 0.
std::string StyleTypeName(std::u16string_view styleName, size_t limit);

/// Types `element` by its paragraph's style name and role-maps the name to the standard type
/// the element had, unless the name is mapped already or is that very type. An "LBody", "L" or
/// "Table" keeps its type: its role is its structure, which a paragraph style must not take.
/// Host errors pass to the caller's frame.
void TypeElementByStyle(TaggingContext& context, pdf::Element element, std::u16string_view styleName);

}  // namespace vlmx
