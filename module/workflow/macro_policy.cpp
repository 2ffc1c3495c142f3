/*
 * Reads the user's macro setting and switches macros off in Word for the lifetime of a scope
 * object. The constructor saves Word's security level before changing it, and the destructor puts
 * it back. Word is reached through the global conversion context.
 */
#include "module/workflow/macro_policy.h"

#include <string_view>

#include "module/include/conversion_context.h"
#include "module/logging/registry.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/win/registry.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kWordSettingsKey = u"Software\\Orvel\\Pendrix\\Vellumix\\QX\\Word\\Settings";
constexpr std::u16string_view kDisableMacroValue = u"DisableMacro";
constexpr uint32_t kAbsentMeansDisabled = 1;
constexpr int32_t kForceDisable = 3;
constexpr int32_t kLastWordWithoutSecurity = 9;

com::IDispatch* WordApplication() {
  return g_pConversionContext != nullptr ? g_pConversionContext->wordApp.Get() : nullptr;
}

}  // namespace

bool IsDisableMacroSet() {
  // An absent value counts as set, so macros are reported as disabled unless the registry holds 0.
  uint32_t value = kAbsentMeansDisabled;
  CRegistry().GetDWORDValue(win::HKEY_CURRENT_USER, kWordSettingsKey, kDisableMacroValue, &value,
                            kAbsentMeansDisabled);
  return value != 0;
}

ScopedMacrosDisabled::ScopedMacrosDisabled(bool force) {
  com::IDispatch* word = WordApplication();
  // The null test on Word also covers a missing context, so it must precede the version test.
  // Versions up to 9 lack the property and are left alone.
  if (!force || word == nullptr ||
      g_pConversionContext->settings.wordMajorVersion <= kLastWordWithoutSecurity)
    return;
  saved_.emplace();
  DispatchGetPropertyByName(word, u"AutomationSecurity", saved_->Out(), 0);
  const com::Variant disabled(kForceDisable);
  DispatchPutPropertyByName(word, u"AutomationSecurity", &disabled, 0);
}

ScopedMacrosDisabled::~ScopedMacrosDisabled() {
  // `saved_` is filled only when the constructor went on to change the level, so nothing is
  // restored otherwise. Word is looked up again because the context may have gone in the meantime.
  if (saved_ && WordApplication() != nullptr)
    DispatchPutPropertyByName(WordApplication(), u"AutomationSecurity", &*saved_, 0);
}

}  // namespace vlmx
