// The dynamic-view style of one element as the CSS writers see it: named properties set to a
// text or a length. The host binding implements it over the style handle of an element.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vlmx {

/// Unit codes of a length, as the host's style store takes them.
enum class CssUnit : int32_t {
  kOther = 0,
  kPercent = 1,
  kPixels = 2,
  kPoints = 3,
  kEm = 4,
};

/// A number with its unit.
struct CssLength {
  float number = 0.0f;
  CssUnit unit = CssUnit::kOther;
  friend bool operator==(const CssLength&, const CssLength&) = default;
};

/// A host error met while writing or reading a style (an atom that cannot be made, a write that
/// the host refuses). The binding turns the host's error into this exception; each writer of the
/// declaration parser stops at it and returns normally, keeping the writes it had made.
class StyleHostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The writable style of one element.
class CssStyle {
 public:
  virtual ~CssStyle() = default;
  /// Sets a text-valued property; throws StyleHostError when the host refuses.
  virtual void SetTextProperty(std::string_view property, std::string_view text) = 0;
  /// Sets a length-valued property; throws StyleHostError when the host refuses.
  virtual void SetLengthProperty(std::string_view property, CssLength length) = 0;
};

/// Runs a sequence of style writes as one host error frame: a StyleHostError ends the sequence,
/// and the writes made before it stay.
template <typename Writes>
void WriteInStyleFrame(Writes&& writes) {
  try {
    writes();
  } catch (const StyleHostError&) {
  }
}

}  // namespace vlmx
