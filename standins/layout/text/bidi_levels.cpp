/*
 * Resolves the direction of each text unit with ICU's bidirectional algorithm, and the
 * left-to-right order in which runs are shown. Plain left-to-right input takes a shortcut in both
 * functions and never reaches ICU. When ICU fails to resolve levels, the text silently keeps the
 * paragraph's own direction.
 */
#include "standins/layout/text/bidi_levels.h"

#include <unicode/ubidi.h>
#include <algorithm>
#include <memory>
#include <numeric>

namespace standins::layout {
namespace {

// Below this unit no character is right to left, so plain left-to-right text needs no analysis.
constexpr char16_t kFirstRightToLeftUnit = 0x0590;

struct BidiDeleter {
  void operator()(UBiDi* bidi) const { ubidi_close(bidi); }
};

// Can be true for text with no right-to-left character, such as Chinese; that costs an analysis
// but leaves the levels at 0.
bool MayHoldRightToLeft(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t unit) { return unit >= kFirstRightToLeftUnit; });
}

}  // namespace

std::vector<uint8_t> ResolveBidiLevels(std::u16string_view text, bool rightToLeftParagraph) {
  const uint8_t base = rightToLeftParagraph ? 1 : 0;
  std::vector<uint8_t> levels(text.size(), base);
  if (text.empty() || (!rightToLeftParagraph && !MayHoldRightToLeft(text))) return levels;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UBiDi, BidiDeleter> bidi(ubidi_openSized(static_cast<int32_t>(text.size()), 0, &status));
  // If opening failed, status already holds the error and ICU returns at once, without using the
  // null pointer.
  ubidi_setPara(bidi.get(), text.data(), static_cast<int32_t>(text.size()), base, nullptr, &status);
  if (U_FAILURE(status)) return levels;
  const UBiDiLevel* resolved = ubidi_getLevels(bidi.get(), &status);
  if (U_FAILURE(status) || resolved == nullptr) return levels;
  std::copy(resolved, resolved + text.size(), levels.begin());
  return levels;
}

// Levels 0, 1, 1, 0 give the order 0, 2, 1, 3: the two right-to-left runs swap.
std::vector<int32_t> VisualOrder(const std::vector<uint8_t>& runLevels) {
  std::vector<int32_t> order(runLevels.size());
  const bool allLeftToRight =
      std::all_of(runLevels.begin(), runLevels.end(), [](uint8_t level) { return level == 0; });
  if (allLeftToRight || runLevels.empty()) {
    std::iota(order.begin(), order.end(), 0);
    return order;
  }
  ubidi_reorderVisual(runLevels.data(), static_cast<int32_t>(runLevels.size()), order.data());
  return order;
}

}  // namespace standins::layout
