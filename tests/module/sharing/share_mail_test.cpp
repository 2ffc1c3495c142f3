#include <gtest/gtest.h>

#include "module/logging/registry.h"
#include "module/sharing/percent_encode_component.h"
#include "module/sharing/share_addin.h"
#include "module/sharing/share_mail_composer.h"
#include "platform/win/registry.h"
#include "platform/win/text.h"
#include "share_fixture.h"
#include "standins/services/mail/mail_service.h"
#include "standins/services/mail/web_mail_compose.h"

namespace share_test {
namespace {

namespace sv = standins::services;
constexpr char16_t kLink[] = u"file:///srv/shared/Q1%20report.pdf";

class ShareMail : public ShareWorld {
 protected:
  void Compose(std::u16string_view fileName, bool variant = true) {
    const vlmx::ShareAddin addin = vlmx::ConnectShareAddin();
    const vlmx::ShareMailComposer composer(addin.word, addin.strings, 0, com::Bstr(fileName),
                                           com::Bstr(u"Z:\\tmp\\missing.pdf"), kLink);
    vlmx::ComposeShareMail(composer, variant);
  }
};

TEST(WebMailLink, DecodesBackToExactlyTheSubjectAndTheBody) {
  const std::u16string texts[] = {u"Q1 report.pdf",
                                  u"100%41 done",
                                  u"$5 & \\\\server\\share",
                                  u"a+b=c?d#e",
                                  u"line\r\nBcc: eve@example.org",
                                  u"R\u00E9sum\u00E9 \u4E2D\u6587"};
  for (const std::u16string& text : texts) {
    const std::string link = vlmx::BuildWebMailLink(text, text + u"\n" + kLink);
    EXPECT_EQ(link.rfind(vlmx::g_sWebMailComposeLink, 0), 0u);
    EXPECT_EQ(link.find_first_of(" \r\n&", vlmx::g_sWebMailComposeLink.size()), std::string::npos) << link;
    const std::optional<sv::MailMessage> message = sv::ParseComposeLink(link);
    ASSERT_TRUE(message) << link;
    EXPECT_EQ(message->subject, text);
    EXPECT_EQ(message->body, text + u"\n" + kLink);
    EXPECT_TRUE(message->to.empty());
  }
  EXPECT_NE(vlmx::BuildWebMailLink(u"a b", u"").find("subject%3Da%2520b"), std::string::npos);
}

TEST(PercentEncodeComponent, KeepsItsTableAndExistingEscapes) {
  const std::pair<std::string, std::string> cases[] = {
      {"AZaz09!'()*+,-.[]_", "AZaz09!'()*+,-.[]_"},
      {"mailto:?subject=", "mailto%3A%3Fsubject%3D"},
      {" \"#$&/;<>@\\^`{|}~", "%20%22%23%24%26%2F%3B%3C%3E%40%5C%5E%60%7B%7C%7D%7E"},
      {"%41%4g%", "%41%254g%25"},
      {"\x01\x7f\xc3\xa9", "%01%7F%C3%A9"},
  };
  for (const auto& [source, encoded] : cases)
    EXPECT_EQ(vlmx::PercentEncodeComponent(source.data(), source.size()), encoded) << source;
  EXPECT_FALSE(vlmx::PercentEncodeComponent(nullptr, 3));
  EXPECT_FALSE(vlmx::PercentEncodeComponent("x", 0));
}

TEST(ReplacePlaceholders, PutsTheNameInLiterally) {
  EXPECT_EQ(vlmx::ReplacePlaceholders(u"Shared: %s (%s)", u"$1 & %s\\x"), u"Shared: $1 & %s\\x ($1 & %s\\x)");
}

TEST_F(ShareMail, TheClassicClientGetsTheMailWithTheLink) {
  Compose(u"$5 & co.pdf", false);
  ASSERT_EQ(ClassicMails().size(), 1u);
  EXPECT_EQ(ClassicMails()[0].subject, u"Shared file: $5 & co.pdf");
  EXPECT_EQ(ClassicMails()[0].body,
            std::u16string(u"I have shared \"$5 & co.pdf\" with you. Open it here:\n") + kLink +
                u"\nAnyone with the link can view the file.");
}

TEST_F(ShareMail, TheClientsErrorCodeChoosesMessageWebMailOrNothing) {
  struct Case {
    int32_t code;
    std::vector<std::u16string> messages;
    size_t webMails;
  };
  const Case cases[] = {
      {5, {}, 1}, {2, {}, 1}, {-1, {}, 1}, {9, {u"The mail client could not log on."}, 0}, {1, {}, 0}};
  size_t shownBefore = 0;
  for (const Case& c : cases) {
    mailClientAnswer = c.code;
    const size_t webBefore = sv::OutboxMessages().size();
    Compose(u"report.pdf");
    const std::vector<std::u16string> all = Messages();
    EXPECT_EQ(std::vector<std::u16string>(all.begin() + static_cast<ptrdiff_t>(shownBefore), all.end()),
              c.messages)
        << c.code;
    shownBefore = all.size();
    EXPECT_EQ(sv::OutboxMessages().size() - webBefore, c.webMails) << c.code;
  }
}

TEST_F(ShareMail, WithTheNewClientTheAddinIsNotAsked) {
  vlmx::CRegistry registry;
  registry.SetStringValue(win::HKEY_CLASSES_ROOT, u"Outlook.Application\\CurVer", u"",
                          u"Outlook.Application.16");
  registry.SetDWORDValue(win::HKEY_CURRENT_USER, u"Software\\Microsoft\\Office\\16.0\\Outlook\\Preferences",
                         u"UseNewOutlook", 1);
  Compose(u"report.pdf");
  EXPECT_TRUE(ClassicMails().empty());
  ASSERT_EQ(sv::OutboxMessages().size(), 1u);
}

}  // namespace
}  // namespace share_test
