/*
 * Stands in for a mail client by writing messages to an outbox folder. Once installed, a shell
 * link to the web mail compose page is parsed into a message and takes the same path as a direct
 * SendToOutbox call. One mutex guards the folder and the list of written files, which all threads
 * share.
 */
#include "standins/services/mail/mail_service.h"

#include <mutex>
#include <stdexcept>

#include "platform/cloud/web_mail.h"
#include "platform/win/shell_execute.h"
#include "platform/win/text.h"
#include "standins/services/mail/eml_writer.h"
#include "standins/services/mail/web_mail_compose.h"

namespace standins::services {

namespace {

struct MailService {
  std::mutex lock;
  std::filesystem::path outbox;
  std::vector<std::filesystem::path> written;
};

MailService& Service() {
  static MailService service;
  return service;
}

std::u16string ComposePagePrefix() { return win::Utf8ToUtf16(std::string(cloud::kWebMailComposePage) + "?"); }

bool OpenComposePage(std::u16string_view verb, std::u16string_view link) {
  (void)verb;
  const std::optional<MailMessage> message = ParseComposeLink(win::Utf16ToUtf8(link));
  // An empty path means nothing was written, so the link counts as opened only when its message
  // reached the outbox.
  return message && !SendToOutbox(*message).empty();
}

}  // namespace

void InstallMailService(std::filesystem::path outbox) {
  {
    MailService& service = Service();
    const std::lock_guard guard(service.lock);
    service.outbox = std::move(outbox);
    service.written.clear();
  }
  win::RegisterShellHandler(ComposePagePrefix(), &OpenComposePage);
}

// An empty handler replaces the one for links; the folder and the list stay as they are.
void UninstallMailService() { win::RegisterShellHandler(ComposePagePrefix(), {}); }

std::filesystem::path SendToOutbox(const MailMessage& message) {
  MailService& service = Service();
  std::filesystem::path outbox;
  {
    // The folder is copied under the lock and the lock let go, so slow file writing does not hold
    // up OutboxMessages.
    const std::lock_guard guard(service.lock);
    outbox = service.outbox;
  }
  if (outbox.empty()) return {};
  try {
    const std::filesystem::path written = WriteToOutbox(outbox, message);
    const std::lock_guard guard(service.lock);
    service.written.push_back(written);
    return written;
  } catch (const std::exception&) {
    // Callers see every standard exception, such as a refused address or a failed write, as the
    // same empty path that a missing outbox gives.
    return {};
  }
}

std::vector<std::filesystem::path> OutboxMessages() {
  MailService& service = Service();
  const std::lock_guard guard(service.lock);
  return service.written;
}

}  // namespace standins::services
