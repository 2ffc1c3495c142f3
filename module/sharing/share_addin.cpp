#include "module/sharing/share_addin.h"

#include "module/workflow/dispatch_call.h"
#include "platform/addin/message_box.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/share_mail.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/error.h"

namespace vlmx {

ShareAddin ConnectShareAddin() {
  ShareAddin addin;
  addin.word = com::CreateInstance<com::IDispatch>(addin::kWordProgId);
  if (!addin.word) throw com::Error(com::E_POINTER, "the add-in Word object cannot be created");
  addin.strings = CallForObject<addin::IAddinStrings>(addin.word.Get(), addin::word_object::StringsObject);
  return addin;
}

std::u16string ShareText(const ShareAddin& addin, addin::strings::StringId id) {
  if (!addin.strings) throw com::Error(com::E_POINTER, "no add-in string provider");
  return CallMethod<std::u16string>(addin.strings.Get(), addin::strings::Text, id);
}

void ShowShareErrorBox(const ShareAddin& addin, int32_t owner) {
  const std::u16string text = ShareText(addin, addin::strings::ShareFailed);
  const std::u16string caption = ShareText(addin, addin::strings::ShareFailedCaption);
  CallMethod<int32_t>(addin.word.Get(), addin::word_object::Message, owner, text, caption,
                      static_cast<int32_t>(addin::message_box::Ok));
}

}  // namespace vlmx
