// What the add-in's windows would show, handed to whoever runs the add-in: the command line
// draws the progress and answers the messages, a test scripts them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace standins::addin {

/// Receives the progress position in percent and the status text of each report.
using ProgressObserver = std::function<void(float position, std::u16string_view text)>;
/// Answers a message box: (text, caption, type) -> the button (the Windows codes).
using MessageHandler =
    std::function<int32_t(std::u16string_view text, std::u16string_view caption, uint32_t type)>;

/// Shows a page of the add-in's settings: (Word's tag, page) as the add-in was asked for it.
using SettingsPageObserver = std::function<void(std::u16string_view wordTag, int32_t page)>;

void SetProgressObserver(ProgressObserver observer);
void SetMessageHandler(MessageHandler handler);
void SetSettingsPageObserver(SettingsPageObserver observer);

/// Hands a settings page to the observer; false when nobody shows it.
bool ShowSettingsPage(std::u16string_view wordTag, int32_t page);

/// Asks the running conversion to stop at its next progress report; safe in a signal handler.
void RequestCancel() noexcept;
/// Whether a cancel was asked for since the last ClearCancel.
bool IsCancelRequested() noexcept;
void ClearCancel() noexcept;

/// Moves the progress on by `percent` points and tells the observer.
void AdvanceProgress(float percent, std::u16string_view text);
/// Puts the progress back to 0.
void ResetProgressPosition();
/// The progress position in percent.
float ProgressPosition();

/// The button that an unattended message box of a type settles on: its default one.
int32_t DefaultButton(uint32_t type);

/// The answer to a message: the handler's, or the default button when none is set.
int32_t AnswerMessage(std::u16string_view text, std::u16string_view caption, uint32_t type);

}  // namespace standins::addin
