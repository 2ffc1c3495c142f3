/*
 * Writes messages with FormatEml or WriteToOutbox and reads them back with the test reader, so the
 * checks are on what a recipient would see rather than on the exact bytes. They cover the round
 * trip of body and attachment, text that tries to break out of its header or part, refused
 * addresses, file names and failed attachments. The last test goes the other way and turns a web
 * mail link into a message.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "eml_reader.h"
#include "platform/win/text.h"
#include "standins/services/mail/eml_writer.h"
#include "standins/services/mail/web_mail_compose.h"

namespace standins::services {
namespace {

// The folder is named after the process, so tests of one process share the path and must use it
// one after another. The destructor removes it with all its files, which gives the next test an
// empty one.
class TempFolder {
 public:
  TempFolder() : path_(std::filesystem::temp_directory_path() / ("vlmx-mail-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps the CRLF line ends, which the reader needs to find its lines.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The name must be in lower case, as the reader stores it. A missing header gives an empty string.
std::string HeaderOf(const mail_test::Eml& eml, const std::string& name) {
  const auto found = eml.headers.find(name);
  return found == eml.headers.end() ? std::string() : found->second;
}

TEST(EmlWriter, WritesTheBodyAndABase64AttachmentThatReadBack) {
  TempFolder folder;
  const std::filesystem::path pdf = folder.Path() / "Quarterly report.pdf";
  std::string pdfBytes = "%PDF-1.7\n";
  // 300 bytes run through all 256 values, zero, CR and LF included, and then begin again, so an
  // attachment handled as text would not survive.
  for (int i = 0; i < 300; ++i) pdfBytes += static_cast<char>(i & 0xFF);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before WriteToOutbox reads it.
  std::ofstream(pdf, std::ios::binary) << pdfBytes;

  MailMessage message;
  message.to = {"ada@example.org", "bob@example.org"};
  message.subject = u"Shared file: Quarterly report.pdf";
  message.body = u"Open it here:\nfile:///tmp/Quarterly%20report.pdf\n\u00C9t\u00E9";
  message.attachments = {pdf};
  // The outbox folder does not exist yet, so writing has to create it.
  const std::filesystem::path written = WriteToOutbox(folder.Path() / "outbox", message);

  EXPECT_EQ(written.extension(), ".eml");
  const mail_test::Eml eml = mail_test::ReadEml(ReadFile(written));
  EXPECT_EQ(HeaderOf(eml, "to"), "ada@example.org, bob@example.org");
  EXPECT_EQ(mail_test::DecodeWords(HeaderOf(eml, "subject")), "Shared file: Quarterly report.pdf");
  EXPECT_EQ(HeaderOf(eml, "mime-version"), "1.0");
  ASSERT_EQ(eml.parts.size(), 2u);
  EXPECT_EQ(eml.parts[0].content, win::Utf16ToUtf8(message.body));
  EXPECT_EQ(eml.parts[1].headers.find("content-transfer-encoding")->second, "base64");
  EXPECT_NE(eml.parts[1].headers.find("content-disposition")->second.find("Quarterly%20report.pdf"),
            std::string::npos);
  EXPECT_EQ(eml.parts[1].content, pdfBytes);
}

TEST(EmlWriter, NoSubjectOrBodyCanAddAHeaderOrAPart) {
  // These try line breaks of all three kinds, text that already looks like an encoded word, and an
  // empty line followed by something like a part separator.
  const std::u16string hostile[] = {
      u"Report\r\nBcc: eve@example.org",
      u"Report\nBcc: eve@example.org",
      u"Report\rX-Injected: 1",
      u"=?UTF-8?B?QmNjOiBldmVAZXhhbXBsZS5vcmc=?=",
      u"R\u00E9sum\u00E9\r\n\r\n--=_vellumix_part_1_=",
  };
  for (const std::u16string& text : hostile) {
    MailMessage message;
    message.to = {"ada@example.org"};
    message.subject = text;
    message.body = text;
    const mail_test::Eml eml = mail_test::ReadEml(FormatEml(message));
    EXPECT_EQ(eml.headers.count("bcc"), 0u);
    EXPECT_EQ(eml.headers.count("x-injected"), 0u);
    EXPECT_EQ(eml.headers.count("subject"), 1u);
    // The text must come back unchanged, not merely do no harm. The sample that looks like an
    // encoded word passes only if the writer encodes it once more, since DecodeWords would
    // otherwise decode it to something else.
    EXPECT_EQ(mail_test::DecodeWords(HeaderOf(eml, "subject")), win::Utf16ToUtf8(text));
    ASSERT_EQ(eml.parts.size(), 1u);
    EXPECT_EQ(eml.parts[0].content, win::Utf16ToUtf8(text));
  }
}

TEST(EmlWriter, RefusesAnAddressThatIsNotOnePlainAddress) {
  // Line breaks, a display name, a list, a missing side of the at sign and an empty string are all
  // refused. An encoded word can't stand in for an address, so unlike a subject it can't be
  // encoded out of trouble.
  const std::string refused[] = {"ada@example.org\r\nBcc: eve@example.org",
                                 "ada@example.org\n",
                                 "Ada <ada@x.org>",
                                 "ada@example.org, eve@example.org",
                                 "no-at-sign",
                                 "@example.org",
                                 "ada@",
                                 ""};
  for (const std::string& address : refused) {
    MailMessage message;
    message.to = {address};
    EXPECT_THROW(FormatEml(message), std::invalid_argument) << address;
  }
  MailMessage message;
  // The sender is checked too. The empty recipient list is not what throws here, as the next test
  // writes such a message without an error.
  message.from = "vellumix@localhost\r\nBcc: eve@example.org";
  EXPECT_THROW(FormatEml(message), std::invalid_argument);
}

TEST(EmlWriter, EachMessageGetsAFileOfItsOwn) {
  TempFolder folder;
  MailMessage message;
  const std::filesystem::path first = WriteToOutbox(folder.Path(), message);
  // The same message goes to the same folder, so neither its content nor the folder can tell the
  // two files apart.
  const std::filesystem::path second = WriteToOutbox(folder.Path(), message);
  EXPECT_NE(first, second);
  EXPECT_TRUE(std::filesystem::exists(first));
  EXPECT_TRUE(std::filesystem::exists(second));
}

TEST(EmlWriter, AnUnreadableAttachmentWritesNothing) {
  TempFolder folder;
  MailMessage message;
  message.attachments = {folder.Path() / "missing.pdf"};
  EXPECT_THROW(WriteToOutbox(folder.Path() / "outbox", message), std::runtime_error);
  // The attachment has to be read before the message file appears, or a failed read would leave
  // half a message behind. The check also holds if the outbox was never created.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "outbox" / "message-0001.eml"));
}

TEST(ComposeLink, DecodesTheMailtoAddressOfTheQuery) {
  // The mailto address is encoded twice. Decoding the query turns %2520 into %20 and %2526 into
  // %26; only after the fields are split does the second decoding give a space and "&". Decoding
  // both times before splitting would cut the subject at its own "&".
  const std::optional<MailMessage> message = ParseComposeLink(
      "https://mail.example/"
      "compose?x=1&mailtouri=mailto%3Aada%40example.org%3Fsubject%3DA%2520%2526%2520B%26body%3D"
      "line%25201%250Aline%25202");
  ASSERT_TRUE(message);
  EXPECT_EQ(message->to, std::vector<std::string>{"ada@example.org"});
  EXPECT_EQ(message->subject, u"A & B");
  EXPECT_EQ(message->body, u"line 1\nline 2");
  // The parameter is there but holds an https address, so there is no message; the next link lacks
  // the parameter altogether.
  EXPECT_FALSE(ParseComposeLink("https://mail.example/compose?mailtouri=https%3A%2F%2Fx"));
  EXPECT_FALSE(ParseComposeLink("https://mail.example/compose"));
}

}  // namespace
}  // namespace standins::services
