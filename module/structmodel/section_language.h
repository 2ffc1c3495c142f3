// The language tag of a section: a Windows language id as a primary code and a region.
#pragma once

#include <cstdint>
#include <string>

namespace vlmx {

/// Word's value for a range of mixed languages.
inline constexpr int32_t kWordUndefined = 9999999;

/// "EN-US", "DE", ... for a language id; empty when the id has no code (mixed, no proofing,
/// a primary language outside the table).
std::string SectionLanguageTag(int32_t languageId);

}  // namespace vlmx
