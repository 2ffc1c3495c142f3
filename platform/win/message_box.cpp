#include "platform/win/message_box.h"

#include <cstdio>
#include <span>
#include <string>

#include "platform/win/text.h"

namespace win {

namespace {

constexpr uint32_t kDefaultButtonShift = 8;

struct Button {
  int32_t answer;
  const char* name;
};

constexpr Button kOk{IDOK, "OK"};
constexpr Button kCancel{IDCANCEL, "Cancel"};
constexpr Button kAbort{IDABORT, "Abort"};
constexpr Button kRetry{IDRETRY, "Retry"};
constexpr Button kIgnore{IDIGNORE, "Ignore"};
constexpr Button kYes{IDYES, "Yes"};
constexpr Button kNo{IDNO, "No"};
constexpr Button kTryAgain{IDTRYAGAIN, "Try Again"};
constexpr Button kContinue{IDCONTINUE, "Continue"};

constexpr Button kOkButtons[] = {kOk};
constexpr Button kOkCancelButtons[] = {kOk, kCancel};
constexpr Button kAbortRetryIgnoreButtons[] = {kAbort, kRetry, kIgnore};
constexpr Button kYesNoCancelButtons[] = {kYes, kNo, kCancel};
constexpr Button kYesNoButtons[] = {kYes, kNo};
constexpr Button kRetryCancelButtons[] = {kRetry, kCancel};
constexpr Button kCancelTryContinueButtons[] = {kCancel, kTryAgain, kContinue};

/// The buttons of a box, left to right; an unknown button set shows OK.
std::span<const Button> ButtonsOf(uint32_t type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return kOkCancelButtons;
    case MB_ABORTRETRYIGNORE:
      return kAbortRetryIgnoreButtons;
    case MB_YESNOCANCEL:
      return kYesNoCancelButtons;
    case MB_YESNO:
      return kYesNoButtons;
    case MB_RETRYCANCEL:
      return kRetryCancelButtons;
    case MB_CANCELTRYCONTINUE:
      return kCancelTryContinueButtons;
    default:
      return kOkButtons;
  }
}

const Button& DefaultButton(uint32_t type) {
  const std::span<const Button> buttons = ButtonsOf(type);
  const size_t index = (type & MB_DEFMASK) >> kDefaultButtonShift;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace

int32_t DefaultMessageBoxAnswer(uint32_t type) { return DefaultButton(type).answer; }

int32_t MessageBoxW(HWND, std::u16string_view text, std::u16string_view caption, uint32_t type) {
  const Button& answer = DefaultButton(type);
  std::fprintf(stderr, "%s: %s [answered %s]\n", Utf16ToUtf8(std::u16string(caption)).c_str(),
               Utf16ToUtf8(std::u16string(text)).c_str(), answer.name);
  return answer.answer;
}

}  // namespace win
