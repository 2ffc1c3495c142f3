// What in the document itself stands in the way of PDF/UA, read from the finished PDF: only the
// author can mend it, so the command line tells the user.
#pragma once

#include <string>
#include <vector>

namespace cli {

/// One line each: a missing title, pictures without alternative text, skipped heading levels.
/// Nothing for a file that cannot be read.
std::vector<std::string> AccessibilityWarnings(const std::string& pdfPath);

}  // namespace cli
