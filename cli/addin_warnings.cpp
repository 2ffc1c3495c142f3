/*
 * While an instance lives, its handler stores the text of warnings and answers OK, giving other
 * messages their default button; the destructor unregisters it because the lambda holds `this`.
 */
#include "cli/addin_warnings.h"

#include "cli/plain_cause.h"

#include "platform/addin/message_box.h"
#include "platform/win/text.h"
#include "standins/addin/session_hooks.h"

namespace cli {

namespace {

namespace box = addin::message_box;

// Both the button group and the icon must match, so a warning that offers a choice is not
// collected.
bool IsWarning(uint32_t type) {
  return (type & box::ButtonsMask) == box::Ok && (type & box::IconMask) == box::IconWarning;
}

}  // namespace

AddinWarnings::AddinWarnings() {
  standins::addin::SetMessageHandler([this](std::u16string_view text, std::u16string_view, uint32_t type) {
    if (!IsWarning(type)) return standins::addin::DefaultButton(type);
    texts_.push_back(WithLinuxPaths(win::Utf16ToUtf8(text)));
    return box::IdOk;
  });
}

AddinWarnings::~AddinWarnings() { standins::addin::SetMessageHandler(nullptr); }

}  // namespace cli
