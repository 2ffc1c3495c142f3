// Texts kept once each: the values of dynamic-view styles repeat a great deal ("left", "normal",
// a handful of sizes and colours), so a style holds a number in place of its own copy.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace standins::pdflib {

/// The number of a text in a TextPool.
using TextId = uint32_t;

/// A pool of distinct texts. A text's copy stays where it is for the life of the pool, so the
/// pointer to its characters can be handed out.
class TextPool {
 public:
  /// The number of a text, adding the text on first use.
  TextId Intern(std::string_view text);
  /// The text of a number that Intern gave.
  const std::string& Text(TextId id) const { return texts_.at(id); }

 private:
  std::deque<std::string> texts_;
  std::unordered_map<std::string_view, TextId> ids_;
};

}  // namespace standins::pdflib
