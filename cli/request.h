// What the user asked the command line to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/security_arguments.h"

namespace cli {

/// A range of pages, from 1.
struct PageRange {
  int32_t first = 1;
  int32_t last = 1;
};

/// One conversion as the arguments describe it.
struct ConvertRequest {
  std::string source;     ///< The Word document.
  std::string output;     ///< The PDF; the source with ".pdf" when not given.
  int32_t pdfaLevel = 0;  ///< 1-6 for 1a, 1b, 2a, 2b, 3a, 3b; 0 none.
  bool pdfua = false;
  std::optional<PageRange> pages;
  bool tags = true;
  bool dynamicView = true;
  bool comments = false;
  bool attachSource = false;
  bool share = false;        ///< Share the PDF and mail its link.
  bool printRoute = false;   ///< Through two prints of the marked document, not the engine.
  SecurityRequest security;  ///< Passwords and permissions of the PDF.
  /// What becomes PDF bookmarks: "headings", "word", or none of them.
  std::vector<std::string> bookmarks;
};

/// The PDF/A level of "1a" ... "3b"; nothing for another text.
std::optional<int32_t> ParsePdfaLevel(const std::string& text);
/// The pages of "2-3" or "4"; nothing for another text or a range that runs backwards.
std::optional<PageRange> ParsePageRange(const std::string& text);

}  // namespace cli
