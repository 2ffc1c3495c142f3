// Where the per-record PDFs go: the chosen file (one PDF for the whole range), the temporary
// folder (mailed and not kept) or the folder the user picks, remembered for the next merge.
#pragma once

#include <optional>
#include <string>

#include "module/mailmerge/merge_addin.h"
#include "platform/addin/conversion_options.h"
#include "platform/word/application.h"

namespace vlmx {

/// The registry value of the last folder picked, under HKEY_CURRENT_USER.
inline constexpr char16_t kMergeSettingsKey[] = u"Software\\Orvel\\Pendrix\\Vellumix\\QX\\Word\\MailMerge";
inline constexpr char16_t kLastUsedDirectoryValue[] = u"Last Used Directory";

/// Lets the user choose the output place for the delivery mode; nothing when the choice was
/// cancelled or empty. In the one-PDF mode the file also becomes the options' output path.
std::optional<std::u16string> ChooseMergeOutputPlace(const word::Application& application,
                                                     const MergeAddin& addin,
                                                     addin::IConversionOptions& options);

}  // namespace vlmx
