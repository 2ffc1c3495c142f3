// What a conversion substituted or did not draw, told to the user after a complete PDF.
#pragma once

#include <string>
#include <vector>

namespace cli {

/// Forgets what earlier conversions of the process substituted or left out.
void ForgetConversionNotices();

/// One line each: fonts drawn with another family, objects left as empty frames.
std::vector<std::string> SubstitutionWarnings();

}  // namespace cli
