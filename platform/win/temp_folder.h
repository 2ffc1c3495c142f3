// The temporary folder: private to the process (mode 0700), made on first use, removed at exit.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/types.h"

namespace win {

/// The temporary folder of the process, as a Windows path ending in a backslash; empty when it
/// cannot be made. It lies in $TMPDIR (or /tmp).
std::u16string GetTempPathW();

/// A file name "<folder>\<up to 3 characters of prefix><hex>.TMP". With `unique` 0 a free number is
/// found and the empty file is created; otherwise that number is used and nothing is created.
/// Returns the number used, 0 on failure.
uint32_t GetTempFileNameW(std::u16string_view folder, std::u16string_view prefix, uint32_t unique,
                          std::u16string* fileName);

}  // namespace win
