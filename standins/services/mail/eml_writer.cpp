/*
 * Builds a mail message in memory as multipart text and stores it as a numbered file. FormatEml
 * checks the addresses, writes the headers, then the body part and one part per attachment, all
 * divided by the same boundary. WriteToOutbox saves that text, with a lock held from the choice of
 * the name until the file is written.
 */
#include "standins/services/mail/eml_writer.h"

#include <atomic>
#include <ctime>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include "platform/win/text.h"
#include "standins/services/mail/mime_encoding.h"

namespace standins::services {

namespace {

constexpr char kCrLf[] = "\r\n";

// The atomic counter gives each message of this process its own boundary, also when several
// threads format at once; the first is "=_vellumix_part_1_=".
std::string Boundary() {
  static std::atomic<uint32_t> counter{0};
  // "=_" never occurs in base64, so no part's text can end the part.
  return "=_vellumix_part_" + std::to_string(++counter) + "_=";
}

std::string DateHeader() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // The header text ends in a fixed +0000, so the time must be broken down as UTC and not as local
  // time.
  gmtime_r(&now, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

// Addresses go into the header as they stand, so each is checked before it is joined. No
// recipients give an empty text, and Headers then leaves out the To line.
std::string RecipientsHeader(const std::vector<std::string>& to) {
  std::string out;
  for (const std::string& address : to) {
    if (!IsPlainAddress(address)) throw std::invalid_argument("not a plain e-mail address: " + address);
    out += (out.empty() ? "" : ", ") + address;
  }
  return out;
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the attachment " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Only these two spellings count as PDF: "a.Pdf" is sent as application/octet-stream.
std::string ContentTypeOf(const std::filesystem::path& path) {
  return path.extension() == ".pdf" || path.extension() == ".PDF" ? "application/pdf"
                                                                  : "application/octet-stream";
}

std::string TextPart(std::u16string_view body) {
  // The doubled line break after the last header makes the empty line that MIME needs between a
  // part's headers and its content.
  return std::string("Content-Type: text/plain; charset=UTF-8") + kCrLf +
         "Content-Transfer-Encoding: base64" + kCrLf + kCrLf + Base64Lines(win::Utf16ToUtf8(body));
}

std::string AttachmentPart(const std::filesystem::path& path) {
  const std::string name = EncodeParameterValue(path.filename().string());
  return "Content-Type: " + ContentTypeOf(path) + "; name*=" + name + kCrLf +
         "Content-Transfer-Encoding: base64" + kCrLf + "Content-Disposition: attachment; filename*=" + name +
         kCrLf + kCrLf + Base64Lines(ReadWholeFile(path));
}

// Writes the sender without checking or encoding it: FormatEml must have checked it first.
std::string Headers(const MailMessage& message, const std::string& boundary) {
  std::string out;
  out += "From: " + message.from + kCrLf;
  const std::string to = RecipientsHeader(message.to);
  if (!to.empty()) out += "To: " + to + kCrLf;
  out += "Subject: " + EncodeHeaderText(win::Utf16ToUtf8(message.subject)) + kCrLf;
  out += "Date: " + DateHeader() + kCrLf;
  out += std::string("MIME-Version: 1.0") + kCrLf;
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + kCrLf;
  return out;
}

std::mutex& OutboxLock() {
  static std::mutex lock;
  return lock;
}

// Tries message-0001.eml, message-0002.eml and so on until a name is free; from 10000 the number
// simply grows longer. The name is not reserved, so the caller must hold OutboxLock until the file
// exists.
std::filesystem::path FreeMessagePath(const std::filesystem::path& outbox) {
  for (uint32_t n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "message-%04u.eml", n);
    if (!std::filesystem::exists(outbox / name)) return outbox / name;
  }
}

}  // namespace

std::string FormatEml(const MailMessage& message) {
  if (!IsPlainAddress(message.from))
    throw std::invalid_argument("not a plain sender address: " + message.from);
  const std::string boundary = Boundary();
  std::string out = Headers(message, boundary) + kCrLf;
  out += "--" + boundary + kCrLf + TextPart(message.body);
  for (const std::filesystem::path& attachment : message.attachments)
    out += "--" + boundary + kCrLf + AttachmentPart(attachment);
  // The two hyphens after the boundary mark the end of the last part.
  out += "--" + boundary + "--" + kCrLf;
  return out;
}

std::filesystem::path WriteToOutbox(const std::filesystem::path& outbox, const MailMessage& message) {
  // Formatted before the folder is touched, so a refused address or unreadable attachment leaves
  // nothing behind.
  const std::string text = FormatEml(message);
  const std::lock_guard guard(OutboxLock());
  std::filesystem::create_directories(outbox);
  const std::filesystem::path path = FreeMessagePath(outbox);
  std::ofstream file(path, std::ios::binary);
  file << text;
  // Flushing here brings out write errors that the stream's destructor would swallow. A file that
  // failed to open is caught as well, since the stream is already in a failed state.
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
  return path;
}

}  // namespace standins::services
