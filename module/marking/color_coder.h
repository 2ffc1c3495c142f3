// CColorCoder: a colour id as three channels, as paragraphs keep it and measured colours come in.
#pragma once

#include <cstdint>

namespace vlmx {

/// A colour triple.
class CColorCoder {
 public:
  /// Black, with the record's increment of 10.
  CColorCoder() = default;

  /// Unpacks a packed colour id.
  CColorCoder& SetPacked(int32_t id);
  /// The packed id of the low bytes of the three channels.
  int32_t GetPacked() const;
  /// Sets the channels from a fill colour measured in the PDF (components 0.0 to 1.0), each
  /// snapped onto the id grid.
  void SnapColorToGrid(double red, double green, double blue);

  int32_t r = 0;
  int32_t g = 0;
  int32_t b = 0;
  int32_t step = 10;  ///< Kept for the record's layout; nothing reads it.
};

}  // namespace vlmx
