// The record of the questions a silent conversion answered without showing them.
#pragma once

#include <string_view>

namespace vlmx {

/// Appends `text` and a line end to "Dialogs.txt" in the folder of `path`; nothing when the path
/// has no folder. Failures are swallowed.
void AppendDialogRecord(std::string_view text, std::u16string_view path);

}  // namespace vlmx
