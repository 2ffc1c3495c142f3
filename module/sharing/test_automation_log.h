// The share's line for test automation: written only while test automation is switched on, since
// it holds the service's answer in clear.
#pragma once

#include <string_view>

namespace vlmx {

/// Appends `text` and a line end, in UTF-8, to "Test.txt" in the test-automation folder (the
/// current folder when none is set), when "TestAutomationOn" is "1"; otherwise writes nothing.
void WriteTestAutomationLog(std::u16string_view text);

}  // namespace vlmx
