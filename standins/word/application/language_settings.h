// LanguageSettings: the languages the application runs in.
#pragma once

#include <cstdint>

#include "platform/com/dispatch_object.h"

namespace standins::word {

/// msoLanguageIDInstall, msoLanguageIDUI and the others: every kind answers the process's language.
class LanguageSettings : public com::DispatchObject<LanguageSettings> {
 public:
  static const com::MemberTable& Members();
  /// The language id (LCID) of the process's locale; en-US when it names none.
  int32_t LanguageID(int32_t kind);
};

/// The LCID of the process's default locale, or 1033 (en-US) when ICU knows none for it.
int32_t ProcessLanguageId();

}  // namespace standins::word
