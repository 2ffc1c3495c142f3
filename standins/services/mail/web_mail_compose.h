// The web mail's compose page, made local: a compose link opened with the shell becomes a
// message in the outbox, addressed by nobody and without attachment, as the page would show it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "standins/services/mail/mail_message.h"

namespace standins::services {

/// The message a compose link describes: its "mailtouri" value decoded once is a "mailto:"
/// address whose recipients, subject and body are decoded once more. Nullopt for a link
/// without that value or with another address.
std::optional<MailMessage> ParseComposeLink(std::string_view link);

/// Decodes "%XX" escapes; other bytes stay as they are.
std::string PercentDecode(std::string_view text);

}  // namespace standins::services
