// One e-mail as a mail client would be handed it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace standins::services {

/// A message to write; the texts are the user's, unencoded.
struct MailMessage {
  std::string from = "vellumix@localhost";  ///< A plain address, as every recipient is.
  std::vector<std::string> to;
  std::u16string subject;
  std::u16string body;
  std::vector<std::filesystem::path> attachments;
};

}  // namespace standins::services
