/*
 * Hands an address to the handler registered for its longest matching prefix. The handlers sit in
 * one process-wide map behind a lock, which is released before a handler runs, so a handler may
 * register or remove others.
 */
#include "platform/win/shell_execute.h"

#include <map>
#include <mutex>
#include <string>

namespace win {

namespace {

struct ShellHandlers {
  std::mutex lock;
  std::map<std::u16string, ShellHandler, std::less<>> byPrefix;
};

ShellHandlers& Handlers() {
  static ShellHandlers handlers;
  return handlers;
}

// The handler of the longest registered prefix of `file`, copied so that it runs unlocked.
ShellHandler FindHandler(std::u16string_view file) {
  ShellHandlers& handlers = Handlers();
  const std::lock_guard guard(handlers.lock);
  const ShellHandler* best = nullptr;
  size_t bestLength = 0;
  for (const auto& [prefix, handler] : handlers.byPrefix) {
    // With "ab" and "abc" registered, "abcd" goes to "abc". An empty prefix matches every address
    // and wins when nothing longer does.
    if (file.substr(0, prefix.size()) == prefix && prefix.size() >= bestLength) {
      best = &handler;
      bestLength = prefix.size();
    }
  }
  return best != nullptr ? *best : ShellHandler();
}

constexpr intptr_t kOpened = 42;

}  // namespace

void RegisterShellHandler(std::u16string_view prefix, ShellHandler handler) {
  ShellHandlers& handlers = Handlers();
  const std::lock_guard guard(handlers.lock);
  if (handler)
    handlers.byPrefix[std::u16string(prefix)] = std::move(handler);
  else
    handlers.byPrefix.erase(std::u16string(prefix));
}

intptr_t ShellExecuteW(void* owner, std::u16string_view verb, std::u16string_view file,
                       const char16_t* parameters, const char16_t* directory, int32_t show) {
  (void)owner;
  (void)parameters;
  (void)directory;
  (void)show;
  const ShellHandler handler = FindHandler(file);
  // A handler that declines ends the search: shorter prefixes are not tried, and the result is the
  // same as with no handler.
  return handler && handler(verb, file) ? kOpened : SE_ERR_NOASSOC;
}

}  // namespace win
