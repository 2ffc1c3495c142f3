/*
 * Looks up the fixed texts of a share by number in a table built on the first call. Numbers
 * without an entry give nothing, which lets AddinText use this as the last of its lookups.
 */
#include "standins/addin/share_texts.h"

#include <map>

#include "platform/addin/share_mail.h"

namespace standins::addin {

namespace ids = ::addin::strings;

std::optional<std::u16string_view> ShareText(int32_t id) {
  // The views point at string literals, so a returned text stays valid after the call.
  // Placeholders such as %s are handed out unfilled. The MailFailedCode entries skip 16, 20, 22
  // and 23, so a caller needs its own fallback for codes without a text. Of two entries with the
  // same number, the map would keep only the first.
  static const std::map<int32_t, std::u16string_view> texts = {
      {ids::ShareMailSubject, u"Shared file: %s"},
      {ids::ShareMailBodyStart, u"I have shared \"%s\" with you. Open it here:\n"},
      {ids::ShareMailClosingVariant, u"The link stays valid until the file is unshared."},
      {ids::ShareMailClosing, u"Anyone with the link can view the file."},
      {ids::ShareFailed, u"The file could not be shared. Please try again later."},
      {ids::ShareFailedCaption, u"Share"},
      {ids::MailFailedGeneric, u"The e-mail could not be created."},
      {ids::MailFailedCode8, u"The mail client is not set up."},
      {ids::MailFailedCode9, u"The mail client could not log on."},
      {ids::MailFailedCode10, u"The mail client ran out of memory."},
      {ids::MailFailedCode11, u"The attachment could not be added."},
      {ids::MailFailedCode12, u"The attachment could not be opened."},
      {ids::MailFailedCode13, u"The attachment could not be written."},
      {ids::MailFailedCode14, u"The mail client does not know the recipient."},
      {ids::MailFailedCode15, u"The recipient is not valid."},
      {ids::MailFailedCode17, u"The mail client is busy."},
      {ids::MailFailedCode18, u"The message is too large."},
      {ids::MailFailedCode19, u"Too many files are attached."},
      {ids::MailFailedCode21, u"Too many recipients."},
      {ids::MailFailedCode24, u"The mail client refused the message."},
      {ids::MailFailedCode25, u"The mail client does not support this message."},
  };
  const auto found = texts.find(id);
  if (found == texts.end()) return std::nullopt;
  return found->second;
}

}  // namespace standins::addin
