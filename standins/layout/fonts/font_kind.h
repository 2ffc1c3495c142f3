// The kind of type a family name stands for, so that a family that is not installed is drawn by
// one of its own kind: a sans serif for a sans serif, a Chinese face for a Chinese one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace standins::layout {

/// What a family is drawn like.
enum class FontKind : uint8_t { Sans, Serif, Monospace, Chinese, Japanese, Korean };

/// The kind of a family: East Asian when its name says so, else the kind the document declares
/// for it (`declared`), else the kind its name tells; a sans serif when nothing tells.
FontKind KindOfFamily(std::u16string_view family, std::optional<FontKind> declared = std::nullopt);

/// The kind that a family's name alone tells, in its own script or by a known name or word; none
/// when it tells nothing.
std::optional<FontKind> KindOfName(std::u16string_view family);

/// The generic family that fontconfig matches for the kind: "sans-serif", "serif" or "monospace".
const char* GenericFamily(FontKind kind);

/// The language whose script the kind's faces must cover ("zh-cn", "ja", "ko"); empty for the
/// Latin kinds.
const char* LanguageOf(FontKind kind);

}  // namespace standins::layout
