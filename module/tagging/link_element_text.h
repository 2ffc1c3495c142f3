// Reading a link element's text as the engine passes it: the narrow working form, the shape-link
// identifier and the "{id}:" key of a media object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// The text with the low byte of every UTF-16 unit, as the context's narrow maps key it.
std::string NarrowLinkText(std::u16string_view text);

/// Whether a text names a shape link ("#y" and no "#yIS"), which only compatibility modes up to
/// 12 put into a link's text.
bool IsShapeLinkText(std::string_view narrow, int32_t compatibilityMode);

/// Whether a text begins with a media key: "{" and, somewhere, "}:".
bool HasMediaKey(std::u16string_view text);
bool HasMediaKey(std::string_view narrow);

/// The id of a text read as "{%ld}:"; 0 when no number follows the brace.
int32_t MediaKeyId(std::u16string_view text);

/// Where the usable text starts after the key: just after the first "}:".
size_t MediaKeyEnd(std::u16string_view text);

}  // namespace vlmx
