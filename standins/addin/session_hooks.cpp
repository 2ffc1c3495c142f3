/*
 * Keeps one process-wide set of callbacks plus the progress position behind a mutex, and a cancel
 * flag apart from it. Callers copy a callback under the lock and run it after the lock is
 * released, so a callback may itself call back into these functions.
 */
#include "standins/addin/session_hooks.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/win/message_box.h"

namespace standins::addin {

namespace {

struct Hooks {
  std::mutex mutex;
  ProgressObserver progress;
  MessageHandler messages;
  SettingsPageObserver pages;
  float position = 0;
};

Hooks& TheHooks() {
  static Hooks hooks;
  return hooks;
}

// Kept out of Hooks because a signal handler must not wait for a mutex that the interrupted thread
// may hold.
std::atomic<bool> g_cancelRequested{false};

}  // namespace

void SetProgressObserver(ProgressObserver observer) {
  std::lock_guard lock(TheHooks().mutex);
  TheHooks().progress = std::move(observer);
}

void SetMessageHandler(MessageHandler handler) {
  std::lock_guard lock(TheHooks().mutex);
  TheHooks().messages = std::move(handler);
}

void SetSettingsPageObserver(SettingsPageObserver observer) {
  std::lock_guard lock(TheHooks().mutex);
  TheHooks().pages = std::move(observer);
}

bool ShowSettingsPage(std::u16string_view wordTag, int32_t page) {
  SettingsPageObserver observer;
  {
    std::lock_guard lock(TheHooks().mutex);
    observer = TheHooks().pages;
  }
  // An empty observer means that no page was shown, which the caller learns from false.
  if (!observer) return false;
  observer(wordTag, page);
  return true;
}

void RequestCancel() noexcept { g_cancelRequested.store(true); }
bool IsCancelRequested() noexcept { return g_cancelRequested.load(); }
void ClearCancel() noexcept { g_cancelRequested.store(false); }

void AdvanceProgress(float percent, std::u16string_view text) {
  ProgressObserver observer;
  float position = 0;
  {
    std::lock_guard lock(TheHooks().mutex);
    // The sum is held within 0 to 100: at 95, a step of 10 gives 100, and a step of 0 reports text
    // without moving the bar.
    TheHooks().position = std::clamp(TheHooks().position + percent, 0.0f, 100.0f);
    position = TheHooks().position;
    observer = TheHooks().progress;
  }
  if (observer) observer(position, text);
}

void ResetProgressPosition() {
  std::lock_guard lock(TheHooks().mutex);
  TheHooks().position = 0;
}

float ProgressPosition() {
  std::lock_guard lock(TheHooks().mutex);
  return TheHooks().position;
}

int32_t DefaultButton(uint32_t type) { return win::DefaultMessageBoxAnswer(type); }

int32_t AnswerMessage(std::u16string_view text, std::u16string_view caption, uint32_t type) {
  MessageHandler handler;
  {
    std::lock_guard lock(TheHooks().mutex);
    handler = TheHooks().messages;
  }
  // Without a handler the answer comes at once from the box type alone; text and caption play no
  // part.
  return handler ? handler(text, caption, type) : win::DefaultMessageBoxAnswer(type);
}

}  // namespace standins::addin
