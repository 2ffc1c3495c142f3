// Opening a document or a web address with the shell. Nothing here opens a browser: whoever
// runs the process registers a handler for the addresses it can take (a stand-in web-mail page,
// say); every other address fails as an address without an associated program does.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace win {

/// The result of ShellExecuteW when no program is associated with the address.
inline constexpr intptr_t SE_ERR_NOASSOC = 31;
/// Values above this one mean success.
inline constexpr intptr_t kShellExecuteSucceeded = 32;
/// Show the window normally.
inline constexpr int32_t SW_SHOWNORMAL = 1;

/// Opens one address; true when it was taken.
using ShellHandler = std::function<bool(std::u16string_view verb, std::u16string_view file)>;

/// Routes every address that begins with `prefix` to `handler`; an empty handler removes it.
void RegisterShellHandler(std::u16string_view prefix, ShellHandler handler);

/// Opens `file` with `verb` through the handler of the longest matching prefix; returns a value
/// above kShellExecuteSucceeded on success, SE_ERR_NOASSOC when no handler takes it.
intptr_t ShellExecuteW(void* owner, std::u16string_view verb, std::u16string_view file,
                       const char16_t* parameters, const char16_t* directory, int32_t show);

}  // namespace win
