// What in the document itself stands in the way of PDF/UA, read from the finished PDF: only the
// author can mend it, so the command line tells the user.
#pragma once

#include <string>
#include <vector>

namespace cli {

/// One line each: a missing title, figures without alternative text (by page and by what they
/// show: a picture, a chart, a diagram, a 3D model or a media clip), skipped heading levels.
/// Nothing for a file that cannot be read.
std::vector<std::string> AccessibilityWarnings(const std::string& pdfPath);

}  // namespace cli
