// The usage events that reach the add-in, handed to whoever runs it (the command line prints a
// share's events, a test checks them).
#pragma once

#include <functional>
#include <string_view>

namespace standins::addin {

/// Receives the three texts of each usage event: (name, application, category). May be called
/// from any thread.
using UsageEventObserver = std::function<void(std::u16string_view name, std::u16string_view application,
                                              std::u16string_view category)>;

void SetUsageEventObserver(UsageEventObserver observer);

/// Tells the observer of one event.
void ReportUsageEvent(std::u16string_view name, std::u16string_view application,
                      std::u16string_view category);

}  // namespace standins::addin
