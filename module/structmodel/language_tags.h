// Word's language ids and the language tags the PDF's /Lang takes from them.
#pragma once

#include <cstdint>
#include <string_view>

namespace vlmx {

/// The tag of a Word language id (an exact match; no fallback to the primary language); empty
/// for an id without a tag.
std::u16string_view LanguageTagFromId(int32_t id);

}  // namespace vlmx
