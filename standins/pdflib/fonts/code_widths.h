// The widths of a font's codes in a table indexed by code: a run's advance reads one width per
// code it shows, so a lookup must cost a load, not a hash.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace standins::pdflib {

/// Glyph-space widths by code. Codes are one or two bytes, so a code above kMaxCode can never be
/// shown and its width is not kept.
class CodeWidths {
 public:
  static constexpr uint32_t kMaxCode = 0xFFFF;

  /// Sets the width of a code; a later width of the same code replaces the earlier one.
  void Set(uint32_t code, double width);
  /// The width of a code, or nothing when none was set.
  std::optional<double> Find(uint32_t code) const {
    if (code >= widths_.size()) return std::nullopt;
    const double width = widths_[code];
    if (!std::isnan(width)) [[likely]]
      return width;
    return set_[code] ? std::optional<double>(width) : std::nullopt;
  }
  bool empty() const { return count_ == 0; }

 private:
  /// Codes without a width hold this, so that a lookup reads the flags below only for a width
  /// that is itself not a number.
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

  std::vector<double> widths_;
  std::vector<bool> set_;
  size_t count_ = 0;
};

}  // namespace standins::pdflib
