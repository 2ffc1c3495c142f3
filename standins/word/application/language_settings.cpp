/*
 * Derives the application's language from ICU's default locale; LanguageID gives the same answer
 * whatever kind is asked for.
 */
#include "standins/word/application/language_settings.h"

#include <unicode/uloc.h>

#include "standins/word/core/word_table.h"

namespace standins::word {
namespace {

/// en-US, the language of a process whose locale is "C" or unknown.
constexpr int32_t kEnglishUnitedStates = 1033;

}  // namespace

int32_t ProcessLanguageId() {
  // ICU returns 0 for a locale it has no LCID for, which must not reach callers as a language id.
  // For example, de_DE gives 1031.
  const uint32_t lcid = uloc_getLCID(uloc_getDefault());
  return lcid != 0 ? static_cast<int32_t>(lcid) : kEnglishUnitedStates;
}

const com::MemberTable& LanguageSettings::Members() {
  using M = com::Member<LanguageSettings>;
  static const com::MemberTable table(u"LanguageSettings",
                                      EitherWay({M::Get(u"LanguageID", &LanguageSettings::LanguageID)}));
  return table;
}

int32_t LanguageSettings::LanguageID(int32_t) { return ProcessLanguageId(); }

}  // namespace standins::word
