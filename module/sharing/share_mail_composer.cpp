/*
 * Writes the share e-mail from the add-in's texts and hands it to the classic mail client or to
 * the web mail's compose page. ComposeShareMail builds subject and body once, so both routes carry
 * the same mail. The classic client is not tried while the new Outlook is in use, and the web mail
 * opens only when that client was skipped or TryClassicClient returned false.
 */
#include "module/sharing/share_mail_composer.h"

#include <map>

#include "module/sharing/new_outlook.h"
#include "module/sharing/percent_encode_component.h"
#include "module/workflow/dispatch_call.h"
#include "platform/addin/message_box.h"
#include "platform/addin/share_mail.h"
#include "platform/addin/word_object.h"
#include "platform/cloud/web_mail.h"
#include "platform/com/error.h"
#include "platform/win/shell_execute.h"
#include "platform/win/text.h"

namespace vlmx {

// Built during static initialisation, so BuildWebMailLink must not be called from another file's
// static initialiser.
const std::string g_sWebMailComposeLink = std::string(cloud::kWebMailComposePage) + "?mailtouri=";

namespace {

namespace ids = addin::strings;
namespace mail = addin::share_mail;

constexpr char kSubjectField[] = "mailto:?subject=";
constexpr char kBodyField[] = "&body=";
constexpr uint32_t kWarningOk = addin::message_box::IconWarning | addin::message_box::Ok;

// The message of each classic-client failure that is shown instead of the web mail.
const std::map<int32_t, ids::StringId>& MailFailureMessages() {
  static const std::map<int32_t, ids::StringId> messages = {
      {0, ids::MailFailedGeneric}, {8, ids::MailFailedCode8},   {9, ids::MailFailedCode9},
      {10, ids::MailFailedCode10}, {11, ids::MailFailedCode11}, {12, ids::MailFailedCode12},
      {13, ids::MailFailedCode13}, {14, ids::MailFailedCode14}, {15, ids::MailFailedCode15},
      {17, ids::MailFailedCode17}, {18, ids::MailFailedCode18}, {19, ids::MailFailedCode19},
      {21, ids::MailFailedCode21}, {24, ids::MailFailedCode24}, {25, ids::MailFailedCode25},
  };
  return messages;
}

struct ShareMail {
  std::u16string subject;
  std::u16string body;
};

// Placeholders are replaced only in the subject and in the opening of the body. The link is joined
// on afterwards, so a "%s" inside it stays as it is, and the closing text is used unchanged.
ShareMail WriteShareMail(const ShareMailComposer& composer, bool mailVariant) {
  const std::u16string_view name = composer.FileName().View();
  ShareMail mail;
  mail.subject = ReplacePlaceholders(composer.Text(ids::ShareMailSubject), name);
  mail.body = ReplacePlaceholders(composer.Text(ids::ShareMailBodyStart), name) +
              std::u16string(composer.Link()) + u"\n" +
              composer.Text(mailVariant ? ids::ShareMailClosingVariant : ids::ShareMailClosing);
  return mail;
}

// Encodes once, because these parts are the syntax of the "mailto:" address: after the compose
// page decodes its query, they must read as plain ":", "?", "&" and "=" again.
std::string EncodedFixedPart(std::string_view part) {
  return *PercentEncodeComponent(part.data(), part.size());
}

// Encoded for the "mailto:" address, then once more for the query of the compose link.
std::string EncodedTwice(std::u16string_view text) {
  const std::string once = PercentEncodeText(win::Utf16ToUtf8(text));
  std::string twice;
  // Only the "%" of the first pass's escapes needs encoding again. "%26" becomes "%2526", which
  // the page's query decoding turns back into "%26", so an "&" in a file name cannot start a new
  // mail field.
  for (char c : once) twice += c == '%' ? std::string("%25") : std::string(1, c);
  return twice;
}

// False when the web mail is to be opened instead.
bool TryClassicClient(const ShareMailComposer& composer, const ShareMail& mail) {
  // 0 is itself in the message table, so a failure that leaves the code untouched shows the
  // generic message instead of opening the web mail.
  int32_t code = 0;
  if (CallMethod<bool>(composer.AddinWord().Get(), mail::SendMailWithAttachment, composer.PdfPath(),
                       com::Bstr(mail.subject), com::Bstr(mail.body), com::Ref(code)))
    return true;
  // A mail the user cancelled counts as handled; otherwise the web mail would open right after the
  // cancel.
  if (code == mail::mail_error::UserAbort) return true;
  const auto message = MailFailureMessages().find(code);
  // The table decides the route: code 15 shows its message and ends here, while a 16 that reaches
  // this lookup leads to the web mail.
  if (message == MailFailureMessages().end()) return false;
  const std::u16string text = composer.Text(message->second);
  if (composer.AddinWord() && !text.empty()) {
    CallMethod<int32_t>(composer.AddinWord().Get(), addin::word_object::Message, composer.Owner(), text,
                        composer.Text(ids::Caption), static_cast<int32_t>(kWarningOk));
  }
  return true;
}

void OpenWebMail(const ShareMail& mail) {
  const std::u16string link = win::Utf8ToUtf16(BuildWebMailLink(mail.subject, mail.body));
  win::ShellExecuteW(nullptr, u"open", link, nullptr, nullptr, win::SW_SHOWNORMAL);
}

}  // namespace

ShareMailComposer::ShareMailComposer(com::Ptr<com::IDispatch> addinWord,
                                     com::Ptr<addin::IAddinStrings> strings, int32_t owner,
                                     com::Bstr fileName, com::Bstr pdfPath, const char16_t* link)
    : fileName_(std::move(fileName)),
      pdfPath_(std::move(pdfPath)),
      link_(link),
      strings_(std::move(strings)),
      owner_(owner),
      addinWord_(std::move(addinWord)) {}

std::u16string ShareMailComposer::Text(addin::strings::StringId id) const {
  if (!strings_) throw com::Error(com::E_POINTER, "no add-in string provider");
  return CallMethod<std::u16string>(strings_.Get(), addin::strings::Text, id);
}

// Works in one pass from left to right and does not scan the inserted value again. "Doc %s: 100%"
// with the value "A%s" gives "Doc A%s: 100%"; the last "%" has no "s" after it and is copied.
std::u16string ReplacePlaceholders(std::u16string_view text, std::u16string_view value) {
  std::u16string out;
  for (size_t at = 0; at < text.size();) {
    if (text.substr(at, 2) == u"%s") {
      out += value;
      at += 2;
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string BuildWebMailLink(std::u16string_view subject, std::u16string_view body) {
  std::string link = g_sWebMailComposeLink + EncodedFixedPart(kSubjectField);
  link += EncodedTwice(subject);
  link += EncodedFixedPart(kBodyField);
  link += EncodedTwice(body);
  return link;
}

void ComposeShareMail(const ShareMailComposer& composer, bool mailVariant) {
  const ShareMail mail = WriteShareMail(composer, mailVariant);
  if (!IsNewOutlookInUse() && TryClassicClient(composer, mail)) return;
  OpenWebMail(mail);
}

}  // namespace vlmx
