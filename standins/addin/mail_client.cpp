#include "standins/addin/mail_client.h"

#include <mutex>

#include "platform/addin/share_mail.h"

namespace standins::addin {

namespace {

struct MailClientSlot {
  std::mutex lock;
  MailClient client;
};

MailClientSlot& Slot() {
  static MailClientSlot slot;
  return slot;
}

}  // namespace

void SetMailClient(MailClient client) {
  const std::lock_guard guard(Slot().lock);
  Slot().client = std::move(client);
}

int32_t SendThroughMailClient(std::u16string_view pdfPath, std::u16string_view subject,
                              std::u16string_view body) {
  MailClient client;
  {
    const std::lock_guard guard(Slot().lock);
    client = Slot().client;
  }
  if (!client) return ::addin::share_mail::mail_error::NoClient;
  return client(pdfPath, subject, body);
}

}  // namespace standins::addin
