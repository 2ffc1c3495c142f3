// Top-level windows and their posted messages: enough of the window manager for a program to
// find another's main window by class and to let it process what was posted to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/win/types.h"

struct HWND__;

namespace win {

/// A window handle; null means "none".
using HWND = HWND__*;
using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using BOOL = int32_t;

/// Sent to every top-level window when a system setting changed; lParam names the section
/// ("windows" for the default printer).
inline constexpr UINT WM_SETTINGCHANGE = 0x001A;
/// PeekMessageW: take the message off the queue.
inline constexpr UINT PM_REMOVE = 0x0001;

/// A message as the queue holds it.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

/// What a window does with a dispatched message.
using WindowProcedure = std::function<void(UINT message, WPARAM wParam, LPARAM lParam)>;

/// Creates a top-level window of a class; its procedure runs when its messages are dispatched.
HWND CreateTopLevelWindow(std::u16string_view className, WindowProcedure procedure);
/// Destroys a window and drops its waiting messages; FALSE for an unknown handle.
BOOL DestroyWindow(HWND window);
/// The first top-level window of `className`; null when there is none.
HWND FindWindowW(std::u16string_view className);
/// Queues a message for a window; FALSE for an unknown handle.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// Queues a message for every top-level window.
void PostToAllTopLevelWindows(UINT message, WPARAM wParam, LPARAM lParam);
/// Takes the next waiting message of `window` (null: of any window) into `message`; FALSE when
/// none waits. Only PM_REMOVE is supported.
BOOL PeekMessageW(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove);
/// Turns key messages into character messages; there are none here, so it never adds one.
BOOL TranslateMessage(const MSG* message);
/// Runs the procedure of the message's window with it.
void DispatchMessageW(const MSG* message);

}  // namespace win
