/*
 * Stands in for top-level windows and their messages inside one process. Windows are entries in a
 * map and share a single queue, both guarded by one lock. A posted message waits until some thread
 * takes it with PeekMessageW and passes it to DispatchMessageW, which runs the window's procedure
 * on that thread. Nothing is delivered at the time of posting.
 */
#include "platform/win/windows.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace win {
namespace {

struct Window {
  std::u16string className;
  // Shared, so a dispatch under way keeps the procedure alive when its window is destroyed
  // meanwhile.
  std::shared_ptr<WindowProcedure> procedure;
};

/// The windows of the process, in creation order, and the one queue of posted messages.
struct WindowManager {
  std::mutex lock;
  std::map<uintptr_t, Window> windows;
  std::deque<MSG> queue;
  // Counts up from a nonzero start and numbers are not reused, so a handle is not null and that of
  // a destroyed window does not come to mean a newer one.
  uintptr_t nextHandle = 0x10000;
};

// Never destroyed: windows of objects that outlive static destruction are destroyed after it.
WindowManager& Manager() {
  static WindowManager* const manager = new WindowManager;
  return *manager;
}

uintptr_t Key(HWND window) { return reinterpret_cast<uintptr_t>(window); }
HWND Handle(uintptr_t key) { return reinterpret_cast<HWND>(key); }

bool Matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax) {
  if (window != nullptr && message.hwnd != window) return false;
  // Two zeros mean no filter; otherwise both ends are included, so 5 and 7 let 5, 6 and 7 through.
  if (filterMin == 0 && filterMax == 0) return true;
  return message.message >= filterMin && message.message <= filterMax;
}

}  // namespace

HWND CreateTopLevelWindow(std::u16string_view className, WindowProcedure procedure) {
  WindowManager& manager = Manager();
  const std::lock_guard guard(manager.lock);
  const uintptr_t key = manager.nextHandle++;
  manager.windows[key] = {std::u16string(className), std::make_shared<WindowProcedure>(std::move(procedure))};
  return Handle(key);
}

BOOL DestroyWindow(HWND window) {
  WindowManager& manager = Manager();
  const std::lock_guard guard(manager.lock);
  if (manager.windows.erase(Key(window)) == 0) return 0;
  // Drops the window's waiting messages with it, so the queue holds messages of existing windows
  // alone.
  std::erase_if(manager.queue, [window](const MSG& message) { return message.hwnd == window; });
  return 1;
}

HWND FindWindowW(std::u16string_view className) {
  WindowManager& manager = Manager();
  const std::lock_guard guard(manager.lock);
  // Handles grow with each creation and the map is ordered by them, so the oldest window of the
  // class is found.
  for (const auto& [key, window] : manager.windows) {
    if (window.className == className) return Handle(key);
  }
  return nullptr;
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowManager& manager = Manager();
  const std::lock_guard guard(manager.lock);
  if (!manager.windows.contains(Key(window))) return 0;
  manager.queue.push_back({window, message, wParam, lParam});
  return 1;
}

void PostToAllTopLevelWindows(UINT message, WPARAM wParam, LPARAM lParam) {
  WindowManager& manager = Manager();
  const std::lock_guard guard(manager.lock);
  // Queues a separate copy for each window that exists now; windows created later do not get the
  // message.
  for (const auto& entry : manager.windows)
    manager.queue.push_back({Handle(entry.first), message, wParam, lParam});
}

BOOL PeekMessageW(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
  // Looking without removing is not supported and reports no message.
  if (message == nullptr || remove != PM_REMOVE) return 0;
  WindowManager& manager = Manager();
  const std::lock_guard guard(manager.lock);
  // Takes the oldest match. Messages passed over keep their place for a later call with another
  // filter.
  for (auto it = manager.queue.begin(); it != manager.queue.end(); ++it) {
    if (!Matches(*it, window, filterMin, filterMax)) continue;
    *message = *it;
    manager.queue.erase(it);
    return 1;
  }
  return 0;
}

BOOL TranslateMessage(const MSG* /*message*/) { return 0; }

void DispatchMessageW(const MSG* message) {
  if (message == nullptr) return;
  std::shared_ptr<WindowProcedure> procedure;
  {
    WindowManager& manager = Manager();
    const std::lock_guard guard(manager.lock);
    const auto found = manager.windows.find(Key(message->hwnd));
    // The window may have gone between taking the message and dispatching it; the message is then
    // dropped.
    if (found == manager.windows.end()) return;
    // Copies the pointer under the lock for the call below. The mutex is not recursive, so calling
    // the procedure while holding it would deadlock as soon as it posted a message.
    procedure = found->second.procedure;
  }
  // Outside the lock: the procedure may post or destroy windows itself.
  if (*procedure) (*procedure)(message->message, message->wParam, message->lParam);
}

}  // namespace win
