// The values a mail merge sets on the caller's conversion options before its batches.
#pragma once

#include <string>

#include "platform/addin/conversion_options.h"

namespace vlmx {

/// The action code of a mail-merge batch: each conversion counts the record markers.
inline constexpr int32_t kMailMergeAction = 4;

/// Sets the merge's values: action 4, the standard settings file, untagged and silent output
/// without bookmarks, links, review or attachments.
void SetMailMergeConversionOptions(addin::IConversionOptions& options);

/// Sets the output PDF path of the next conversion.
void SetMergeOutputPath(addin::IConversionOptions& options, const std::u16string& path);

}  // namespace vlmx
