// Reading content-stream text that the library keeps as text (paint operators, path
// construction, line state): its white-space separated words, numbers among them. Reads the
// text in place, since these run once for every object a caller inspects.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace standins::pdflib {

/// The white-space separated words of a text, one at a time, as a stream's `>>` reads them.
class ContentWords {
 public:
  explicit ContentWords(std::string_view text) : rest_(text) {}

  /// The next word into `word`; false, with `word` untouched, when none is left.
  bool Next(std::string& word);

 private:
  std::string_view rest_;
};

/// The number that a whole word spells, as strtod reads it; none for any other word.
std::optional<double> WordNumber(const std::string& word);

}  // namespace standins::pdflib
