// The classic mail client as the add-in drives it: whoever runs the add-in hands it the client
// (the command line and the tests hand it the outbox).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace standins::addin {

/// Opens one message with the PDF attached; returns 0 when it was opened, else the client's error
/// code (the add-in's table: 1 the user cancelled, 2 no client, ...).
using MailClient = std::function<int32_t(std::u16string_view pdfPath, std::u16string_view subject,
                                         std::u16string_view body)>;

/// Sets the mail client; an empty one means none is installed.
void SetMailClient(MailClient client);

/// Hands one message to the client; the error code of "no client" when none is set.
int32_t SendThroughMailClient(std::u16string_view pdfPath, std::u16string_view subject,
                              std::u16string_view body);

}  // namespace standins::addin
