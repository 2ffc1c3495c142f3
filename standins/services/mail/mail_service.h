// Makes a mail service present that sends nothing: each message becomes an .eml file in an
// outbox folder, whether a mail client is handed it or the web mail's compose page is opened.
#pragma once

#include <filesystem>
#include <vector>

#include "standins/services/mail/mail_message.h"

namespace standins::services {

/// Routes the compose page to the outbox and keeps the folder for SendToOutbox.
void InstallMailService(std::filesystem::path outbox);

/// Takes the compose page away again.
void UninstallMailService();

/// Writes one message into the outbox; the path of its file, or empty when the message was
/// refused (an address that is not plain, an attachment that cannot be read) or not written.
std::filesystem::path SendToOutbox(const MailMessage& message);

/// The files written since the service was installed, in order.
std::vector<std::filesystem::path> OutboxMessages();

}  // namespace standins::services
