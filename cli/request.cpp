/*
 * Parses option texts into numbers, with an empty optional for text that does not fit.
 */
#include "cli/request.h"

#include <array>
#include <charconv>

namespace cli {

namespace {

std::optional<int32_t> ParsePage(std::string_view text) {
  int32_t page = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), page);
  // Parsing stops at the first non-digit, so the end check refuses "4x"; empty or overflowing text
  // sets the error.
  if (error != std::errc() || end != text.data() + text.size() || page < 1) return std::nullopt;
  return page;
}

}  // namespace

std::optional<int32_t> ParsePdfaLevel(const std::string& text) {
  static constexpr std::array<std::string_view, 6> kLevels = {"1a", "1b", "2a", "2b", "3a", "3b"};
  for (size_t i = 0; i < kLevels.size(); ++i) {
    if (text == kLevels[i]) return static_cast<int32_t>(i + 1);
  }
  return std::nullopt;
}

std::optional<PageRange> ParsePageRange(const std::string& text) {
  const size_t dash = text.find('-');
  // Without a dash the whole text is taken, so "4" becomes 4 to 4. "2-" and "-3" fail on their
  // empty side.
  const std::optional<int32_t> first = ParsePage(std::string_view(text).substr(0, dash));
  const std::optional<int32_t> last =
      dash == std::string::npos ? first : ParsePage(std::string_view(text).substr(dash + 1));
  if (!first || !last || *last < *first) return std::nullopt;
  return PageRange{*first, *last};
}

}  // namespace cli
