// Numbers carried in a structure element's class names ("ListLevel3"), read and taken off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vlmx {

/// The classes of one structure element. The host binding implements it over the structure
/// tables; a failing read throws the host's error to the caller of GetClassNumber.
class ElementClasses {
 public:
  virtual ~ElementClasses() = default;
  /// The number of classes.
  virtual int32_t ClassCount() const = 0;
  /// The name of the class at an index.
  virtual std::string ClassName(int32_t index) const = 0;
  /// Takes the class at an index off the element; throws StyleHostError when the host refuses.
  virtual void RemoveClass(int32_t index) = 0;
};

/// A decimal integer at the start of a text, read as the standard string-to-int conversion does
/// (leading white space and a sign allowed, stops at the first non-digit); nullopt when there is no
/// digit or the number does not fit 32 bits.
std::optional<int32_t> ReadLeadingInt32(std::string_view text);

/// The number of the element's first class whose name contains the prefix: the integer after the
/// prefix, or 1 when nothing follows it; that class is taken off. A class whose rest is not a
/// number, or that cannot be taken off, stays and the scan goes on. 0 when no class matches.
int32_t GetClassNumber(ElementClasses& classes, std::string_view prefix);

}  // namespace vlmx
