// Languages as Word numbers them (LCIDs) and as the file names them (BCP 47 tags).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/document/model/character_properties.h"

namespace standins::word {

/// wdEnglishUS: what text without a language is taken to be in.
inline constexpr int32_t kDefaultLanguageId = 1033;

/// The LCID of a BCP 47 tag ("ar-SA" is 1025); none for a tag without one.
std::optional<int32_t> LcidOfTag(const std::string& tag);
/// The BCP 47 tag of an LCID; empty for an unknown one.
std::string TagOfLcid(int32_t lcid);
/// The language of a resolved run: its complex-script language for right-to-left or
/// complex-script text, else its Latin one.
int32_t LanguageIdOf(const document::CharacterProperties& run);

}  // namespace standins::word
