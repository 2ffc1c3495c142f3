// Messages without the add-in: the system's message box takes them, writes them to standard
// error and answers with its default button.
#include <gtest/gtest.h>

#include <string>

#include "module/include/request_globals.h"
#include "module/workflow/addin_messages.h"
#include "platform/addin/message_box.h"
#include "standins/addin/install.h"
#include "standins/addin/session_hooks.h"

namespace {

namespace mb = addin::message_box;

// Win32 message-box flags. The low bits choose the set of buttons and the 0x200 picks the third as
// default, so the two are combined with a bitwise or.
constexpr uint32_t kYesNoCancel = 0x03;
constexpr uint32_t kDefaultButton3 = 0x200;
// No button has the id -1, so this answer can have come only from the handler and not from the
// system's message box.
constexpr int32_t kNoAddinAnswer = -1;

// Puts a handler into the add-in that gives one recognisable answer, so a test can tell who took
// the message: the add-in or the fallback.
class MessageFallback : public ::testing::Test {
 protected:
  MessageFallback() {
    standins::addin::Install();
    standins::addin::SetMessageHandler(
        [](std::u16string_view, std::u16string_view, uint32_t) { return kNoAddinAnswer; });
  }
  ~MessageFallback() override {
    standins::addin::SetMessageHandler(nullptr);
    // One of the tests uninstalls the add-in, so it is put back for whatever runs next in this
    // binary.
    standins::addin::Install();
  }
};

TEST_F(MessageFallback, TheAddinAnswersWhileItIsThere) {
  EXPECT_EQ(vlmx::ShowAddinMessageBox(0, u"Go on?", u"Vellumix", mb::YesNo), kNoAddinAnswer);
  EXPECT_FALSE(vlmx::g_spAddinWord) << "the object made for one message is released";
}

TEST_F(MessageFallback, WithoutTheAddinTheMessageGoesToStandardErrorWithTheDefaultAnswer) {
  standins::addin::Uninstall();
  // Each row pairs a message type with the answer of its default button. The same Yes/No box gives
  // Yes without a default flag and No with the second button as default.
  const struct {
    uint32_t type;
    int32_t answer;
    const char* shown;
  } cases[] = {
      {mb::Ok | mb::IconWarning, mb::IdOk, "[answered OK]"},
      {mb::OkCancel | mb::IconWarning, mb::IdOk, "[answered OK]"},
      {mb::YesNo, mb::IdYes, "[answered Yes]"},
      {mb::YesNo | mb::DefaultButton2, mb::IdNo, "[answered No]"},
      {kYesNoCancel | kDefaultButton3, mb::IdCancel, "[answered Cancel]"},
      {mb::OkCancel | kDefaultButton3, mb::IdOk, "[answered OK]"},  // no third button: the first
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    testing::internal::CaptureStderr();
    const int32_t answer = vlmx::ShowAddinMessageBox(0, u"The document is protected.", u"Vellumix", c.type);
    // Ends the capture before the checks, so that their own failure messages are not swallowed by
    // it.
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(answer, c.answer);
    // The whole message is one line: the caption, a colon, the text, the answer in brackets and a
    // newline.
    EXPECT_EQ(shown, std::string("Vellumix: The document is protected. ") + c.shown + "\n");
  }
}

}  // namespace
