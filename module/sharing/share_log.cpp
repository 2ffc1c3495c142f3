#include "module/sharing/share_log.h"

#include <exception>

#include "module/workflow/dispatch_call.h"
#include "module/workflow/usage_event.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/settings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/error.h"

namespace vlmx {

namespace {

// The add-in Word object; every failure to create it reads as a missing object.
com::Ptr<com::IDispatch> CreateAddinWord() {
  com::Ptr<com::IDispatch> object;
  try {
    object = com::CreateInstance<com::IDispatch>(addin::kWordProgId);
  } catch (const com::Error&) {
  }
  if (!object) throw com::Error(com::E_POINTER, "the add-in Word object cannot be created");
  return object;
}

// The status dialog, which receives the events; without it they are dropped.
com::Ptr<com::IDispatch> CreateStatusDialog() {
  try {
    return com::CreateInstance<com::IDispatch>(addin::kStatusDialogProgId);
  } catch (const com::Error&) {
    return {};
  }
}

// The settings object, or none when the object lacks the interface.
com::Ptr<com::IDispatch> SettingsObjectOf(com::IDispatch* addinWord) {
  const com::Ptr<com::IDispatch> object =
      CallMethod<com::Ptr<com::IDispatch>>(addinWord, addin::word_object::SettingsObject);
  if (!object) return {};
  const com::Ptr<addin::IAddinSettings> settings = object.TryAs<addin::IAddinSettings>();
  return settings ? com::Ptr<com::IDispatch>(settings.Get()) : com::Ptr<com::IDispatch>();
}

}  // namespace

VellumixShareLog::VellumixShareLog(std::u16string_view trigger, std::u16string_view applicationName,
                                   bool sendStartAndEnd)
    : sendStartAndEnd_(sendStartAndEnd),
      entryPoint_(EntryPointOfTrigger(trigger)),
      applicationName_(applicationName) {
  if (entryPoint_ == ShareEntryPoint::None) return;
  ConnectToAddin();
  if (sendStartAndEnd_) LogEvent(kShareLogStart);
}

VellumixShareLog::~VellumixShareLog() {
  if (usageEvent_ && sendStartAndEnd_) LogEvent(kShareLogEnd);
}

void VellumixShareLog::ConnectToAddin() {
  usageEvent_ = std::make_unique<CUsageEvent>();
  statusDialog_ = CreateStatusDialog();
  addinWord_ = CreateAddinWord();
  addinSettings_ = SettingsObjectOf(addinWord_.Get());
  usageEvent_->SetAddinObjects(statusDialog_, addinSettings_);
}

void VellumixShareLog::LogEvent(std::u16string_view event) noexcept {
  if (!usageEvent_) return;
  try {
    Send(std::u16string(EventPrefixOf(entryPoint_)) + std::u16string(event));
  } catch (const std::exception&) {
    // A share event that cannot be built is dropped, as one that cannot be sent is.
  }
}

void VellumixShareLog::LogEventWithValue(std::u16string_view event, int32_t value) noexcept {
  if (!usageEvent_) return;
  try {
    const std::string digits = std::to_string(value);
    Send(std::u16string(EventPrefixOf(entryPoint_)) + std::u16string(event) +
         std::u16string(digits.begin(), digits.end()));
  } catch (const std::exception&) {
    // As above.
  }
}

void VellumixShareLog::Send(const std::u16string& name) noexcept {
  if (!statusDialog_) return;
  try {
    usageEvent_->Send(com::Bstr(name), com::Bstr(applicationName_), com::Bstr(kShareEventCategory));
  } catch (const std::exception&) {
    // The host's answer to a usage event never matters to the share.
  }
}

}  // namespace vlmx
