#include "standins/word/core/language.h"

#include <unicode/uloc.h>

#include <array>
#include <unordered_map>

namespace standins::word {

namespace {

/// How many tags' answers are kept at most; a document that names more starts the memo afresh.
constexpr size_t kMostTagsKept = 256;

/// ICU's LCID of a tag, asked every time.
std::optional<int32_t> LookUpLcid(const std::string& tag) {
  std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_forLanguageTag(tag.c_str(), locale.data(), static_cast<int32_t>(locale.size()), nullptr, &status);
  if (U_FAILURE(status)) return std::nullopt;
  const uint32_t lcid = uloc_getLCID(locale.data());
  if (lcid == 0) return std::nullopt;
  return static_cast<int32_t>(lcid);
}

}  // namespace

std::optional<int32_t> LcidOfTag(const std::string& tag) {
  if (tag.empty()) return std::nullopt;
  // A document names few languages but asks for them once per run: keep each answer.
  thread_local std::unordered_map<std::string, std::optional<int32_t>> known;
  const auto found = known.find(tag);
  if (found != known.end()) return found->second;
  if (known.size() >= kMostTagsKept) known.clear();
  return known.emplace(tag, LookUpLcid(tag)).first->second;
}

std::string TagOfLcid(int32_t lcid) {
  std::array<char, ULOC_FULLNAME_CAPACITY> locale{};
  std::array<char, ULOC_FULLNAME_CAPACITY> tag{};
  UErrorCode status = U_ZERO_ERROR;
  uloc_getLocaleForLCID(static_cast<uint32_t>(lcid), locale.data(), static_cast<int32_t>(locale.size()),
                        &status);
  if (U_FAILURE(status)) return {};
  uloc_toLanguageTag(locale.data(), tag.data(), static_cast<int32_t>(tag.size()), true, &status);
  return U_FAILURE(status) ? std::string() : std::string(tag.data());
}

int32_t LanguageIdOf(const document::CharacterProperties& run) {
  const bool complex = run.rightToLeft.value_or(false) || run.complexScript.value_or(false);
  const std::optional<std::string>& tag = complex ? run.bidiLanguage : run.language;
  return tag ? LcidOfTag(*tag).value_or(kDefaultLanguageId) : kDefaultLanguageId;
}

}  // namespace standins::word
