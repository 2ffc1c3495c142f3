// What the share of a produced PDF asks of the add-in: its mail method, its usage-event and
// settings objects, and the texts of the share e-mail and of its error boxes.
#pragma once

#include <cstdint>

#include "platform/addin/setting.h"
#include "platform/addin/strings.h"

namespace addin {

namespace share_mail {

/// The Word object's mail method: (PDF path BSTR, subject BSTR, body BSTR, error code VT_I4 by
/// reference) -> VT_BOOL, true when the classic mail client has opened the message.
inline constexpr Method SendMailWithAttachment{50};

/// Classic-client error codes that the add-in reports through the mail method.
namespace mail_error {
inline constexpr int32_t Generic = 0;
/// The user cancelled; nothing else happens.
inline constexpr int32_t UserAbort = 1;
/// No classic client is installed; the share falls back to web mail.
inline constexpr int32_t NoClient = 2;
}  // namespace mail_error

}  // namespace share_mail

namespace strings {

/// The share e-mail's subject; "%s" stands for the file name.
inline constexpr StringId ShareMailSubject = 33133;
/// The start of its body; "%s" stands for the file name.
inline constexpr StringId ShareMailBodyStart = 33134;
/// The closing text of the body for the bridge's first and second mail variant.
inline constexpr StringId ShareMailClosingVariant = 33135;
inline constexpr StringId ShareMailClosing = 33143;
/// The error box of a failed share.
inline constexpr StringId ShareFailed = 33136;
inline constexpr StringId ShareFailedCaption = 3003;
/// The classic client's failures.
inline constexpr StringId MailFailedGeneric = 3063;
inline constexpr StringId MailFailedCode21 = 3065;
inline constexpr StringId MailFailedCode11 = 3066;
inline constexpr StringId MailFailedCode12 = 3067;
inline constexpr StringId MailFailedCode13 = 3068;
inline constexpr StringId MailFailedCode15 = 3069;
inline constexpr StringId MailFailedCode24 = 3073;
inline constexpr StringId MailFailedCode17 = 3074;
inline constexpr StringId MailFailedCode25 = 3075;
inline constexpr StringId MailFailedCode19 = 3076;
inline constexpr StringId MailFailedCode18 = 3082;
inline constexpr StringId MailFailedCode10 = 3084;
inline constexpr StringId MailFailedCode8 = 3085;
inline constexpr StringId MailFailedCode9 = 3086;
inline constexpr StringId MailFailedCode14 = 3087;

}  // namespace strings
}  // namespace addin
