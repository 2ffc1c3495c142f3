// Where the installed call hook is kept, for the code of this library only.
//
// Every call through a table asks for the hook first; reading the slot in place spares that
// call to InstalledCallHook, which, exported, goes through the procedure linkage table and makes
// the dispatch save its registers around it. Hidden, so that no other library can read it and
// miss a hook installed through ScopedCallHook.
#pragma once

#include <atomic>

namespace pdf {

class CallHook;

namespace detail {
/// The installed hook, or null.
[[gnu::visibility("hidden")]] extern std::atomic<CallHook*> installedCallHook;
}  // namespace detail

}  // namespace pdf
