// The extended graphics states that give drawn shapes their opacity: one per opacity and side,
// shared by every page that draws with it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "platform/pdf/handles.h"

namespace standins::engine {

class PdfObjects;

/// Which paint an opacity applies to: /ca for fills, /CA for strokes.
enum class PaintSide : uint8_t { Fill, Stroke };

/// A graphics state as a page draws with it: the resource name and the dictionary.
struct NamedState {
  std::string name;
  pdf::Object dictionary;
};

/// Graphics-state dictionaries by opacity, made on first use.
class OpacityStates {
 public:
  explicit OpacityStates(const PdfObjects& objects) : objects_(objects) {}

  /// The state that paints `side` with `opacity` (0 to 1, kept to thousandths).
  NamedState StateOf(PaintSide side, double opacity);

 private:
  const PdfObjects& objects_;
  std::map<std::pair<PaintSide, int32_t>, NamedState> states_;
};

}  // namespace standins::engine
