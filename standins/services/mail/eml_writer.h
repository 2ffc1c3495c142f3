// A message as a standard .eml file (RFC 5322 with MIME): the body and every attachment in
// base64, every header text encoded, so that no text can add a header or a part.
#pragma once

#include <filesystem>
#include <string>

#include "standins/services/mail/mail_message.h"

namespace standins::services {

/// The whole message; throws std::invalid_argument for an address that is not one plain
/// addr-spec, and std::runtime_error for an attachment that cannot be read.
std::string FormatEml(const MailMessage& message);

/// Writes the message into `outbox` (made when missing) under a name no earlier message took;
/// returns the file's path. Throws as FormatEml does, and std::runtime_error when it cannot write.
std::filesystem::path WriteToOutbox(const std::filesystem::path& outbox, const MailMessage& message);

}  // namespace standins::services
