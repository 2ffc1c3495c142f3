// The export that shows the add-in's video settings, through objects of its own rather than the
// request's.
#include "module/include/errors/swallow.h"
#include "module/include/exports.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/word_tag.h"
#include "platform/addin/application_info.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"

namespace vlmx {

namespace {

// The page of the video settings that the media player's options open on.
constexpr int32_t kVideoSettingsPage = 4;

void ShowVideoSettings(com::IDispatch* wordApp) {
  const com::Ptr<com::IDispatch> word(wordApp);
  if (!word) return;
  const com::Bstr tag(WordTag(word));
  // An object that cannot be created throws, which ends the export with nothing more shown.
  const auto info = com::CreateInstance<addin::IAddinApplicationInfo>(addin::kApplicationInfoProgId);
  CallMethod(info.Get(), addin::application_info::SetWordTag, tag);
  const auto addinWord = com::CreateInstance<addin::IAddinWord>(addin::kWordProgId);
  CallMethod<bool>(addinWord.Get(), addin::word_object::VideoSettings, tag, kVideoSettingsPage);
}

}  // namespace

}  // namespace vlmx

VLMX_EXPORT void VellumixShowVideoSettings(com::IDispatch* wordApp) {
  vlmx::Swallow(vlmx::ErrorKinds::Any, "VellumixShowVideoSettings",
                [wordApp] { vlmx::ShowVideoSettings(wordApp); });
}
