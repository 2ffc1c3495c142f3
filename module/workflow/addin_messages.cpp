#include "module/workflow/addin_messages.h"

#include "module/include/request_globals.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/step_log.h"
#include "platform/addin/message_box.h"
#include "platform/addin/prog_ids.h"
#include "platform/com/class_factory.h"
#include "platform/win/message_box.h"
#include "platform/win/text.h"

namespace vlmx {

namespace mb = addin::message_box;

namespace {

// Creates the Word object for one message when the request's objects are gone; puts the
// global back to null afterwards.
class TemporaryAddinWord {
 public:
  TemporaryAddinWord() {
    if (g_spAddinWord) return;
    try {
      g_spAddinWord = com::CreateInstance<addin::IAddinWord>(addin::kWordProgId);
      created_ = static_cast<bool>(g_spAddinWord);
    } catch (const com::Error&) {
      g_spAddinWord.Reset();
    }
  }
  ~TemporaryAddinWord() {
    if (created_) g_spAddinWord.Reset();
  }
  TemporaryAddinWord(const TemporaryAddinWord&) = delete;
  TemporaryAddinWord& operator=(const TemporaryAddinWord&) = delete;

 private:
  bool created_ = false;
};

}  // namespace

int32_t FallbackMessageBox(intptr_t owner, std::u16string_view text, std::u16string_view caption,
                           uint32_t type) {
  const int32_t answer = win::MessageBoxW(reinterpret_cast<win::HWND>(owner), text, caption, type);
  LogStepLine(u"VBA::ShowAddinMessageBox:" + std::u16string(caption) + u": " + std::u16string(text) +
              u" [answer " + win::Utf8ToUtf16(std::to_string(answer)) + u"]");
  return answer;
}

int32_t ShowAddinMessageBox(intptr_t owner, std::u16string_view text, std::u16string_view caption,
                            uint32_t type) {
  TemporaryAddinWord word;
  if (!g_spAddinWord) return FallbackMessageBox(owner, text, caption, type);
  return CallMethod<int32_t>(g_spAddinWord.Get(), addin::word_object::Message, static_cast<int32_t>(owner),
                             std::u16string(text), std::u16string(caption), static_cast<int32_t>(type));
}

std::u16string GetAddinString(com::IDispatch* strings, addin::strings::StringId id) {
  return CallMethod<std::u16string>(strings, addin::strings::Text, id);
}

int32_t ShowAddinMessage(intptr_t owner, addin::strings::StringId id, uint32_t type) {
  return ShowAddinMessageBox(owner, GetAddinString(g_spAddinStrings.Get(), id),
                             GetAddinString(g_spAddinStrings.Get(), addin::strings::Caption), type);
}

}  // namespace vlmx
