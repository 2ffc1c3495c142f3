/*
 * Finds a number inside an element's class names and removes the class that supplied it.
 * GetClassNumber walks the classes by index, MatchClassName splits off what follows the prefix,
 * and ReadLeadingInt32 converts it. The scan ends at the first class that is both read and
 * removed.
 */
#include "module/styling/class_number.h"

#include <charconv>

#include "module/styling/css_style.h"

namespace vlmx {
namespace {

constexpr std::string_view kIntegerLeadSpace = " \t\n\v\f\r";

struct ClassMatch {
  int32_t number = 0;
  bool numberRead = false;
};

/// The number that a matching class name carries after the prefix.
ClassMatch MatchClassName(std::string_view name, size_t prefixAt, size_t prefixSize) {
  const std::string_view rest = name.substr(prefixAt + prefixSize);
  if (rest.empty()) return {1, true};
  const std::optional<int32_t> number = ReadLeadingInt32(rest);
  if (!number) return {1, false};
  return {*number, true};
}

}  // namespace

std::optional<int32_t> ReadLeadingInt32(std::string_view text) {
  size_t at = text.find_first_not_of(kIntegerLeadSpace);
  if (at == std::string_view::npos) return std::nullopt;
  if (text[at] == '+') {
    ++at;
    // std::from_chars accepts a minus sign but no plus, so the plus is skipped by hand; without
    // this test "+-5" would be read as -5.
    if (at < text.size() && text[at] == '-') return std::nullopt;
  }
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

int32_t GetClassNumber(ElementClasses& classes, std::string_view prefix) {
  int32_t result = 0;
  const int32_t count = classes.ClassCount();
  for (int32_t index = 0; index < count; ++index) {
    const std::string name = classes.ClassName(index);
    const size_t prefixAt = name.find(prefix);
    if (prefixAt == std::string::npos) continue;
    const ClassMatch match = MatchClassName(name, prefixAt, prefix.size());
    // Kept as the fallback answer: "ListLevelX" leaves 1 here, which is returned if no later class
    // matches.
    result = match.number;
    if (!match.numberRead) continue;
    try {
      classes.RemoveClass(index);
      // Returning at once matters, since count and index were taken before the removal.
      return result;
    } catch (const StyleHostError&) {
      // The class stays; a later class may still match.
    }
  }
  return result;
}

}  // namespace vlmx
