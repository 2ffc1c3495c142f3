// `vellumix convert --share`: shares the PDF through the local share service and opens its
// e-mail in the outbox; nothing is uploaded and no mail is sent.
#pragma once

#include <CLI/CLI.hpp>

#include "cli/request.h"
#include "platform/addin/conversion_options.h"

namespace cli {

/// The control that a share from the command line stands for; it names the share's events.
inline constexpr char16_t kShareTrigger[] = u"Share_File_Tab_Click";

/// Adds --share to the convert command.
void AddShareOption(CLI::App& convert, ConvertRequest& request);

/// Asks the conversion for a share whose link is mailed (share mode 0).
void PutShareOptions(addin::IConversionOptions& options);

/// Converts with the share service and the outbox in place, waits for the share to end and
/// prints where the copy, its link, the mail and the share's events went.
int RunConvertAndShare(const ConvertRequest& request);

}  // namespace cli
