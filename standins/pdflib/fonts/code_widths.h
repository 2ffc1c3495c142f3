// The widths of a font's codes in a table indexed by code: a run's advance reads one width per
// code it shows, so a lookup must cost a load, not a hash.
#pragma once

#include <cstddef>
#include <cstdint>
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
    if (code >= widths_.size() || !set_[code]) return std::nullopt;
    return widths_[code];
  }
  bool empty() const { return count_ == 0; }

 private:
  std::vector<double> widths_;
  std::vector<bool> set_;
  size_t count_ = 0;
};

}  // namespace standins::pdflib
