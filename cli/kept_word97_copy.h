// The coloured Word 97-2003 copy that the module keeps for the print route's colour print.
#pragma once

#include <optional>
#include <string>

namespace cli {

/// The newest "Pnd*.doc" file in the process's temporary folder: the copy that the module's
/// copy check coloured and kept, when the check succeeded. Its Windows path, or nothing.
std::optional<std::u16string> KeptWord97Copy();

}  // namespace cli
