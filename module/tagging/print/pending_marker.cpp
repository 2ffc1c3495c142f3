#include "module/tagging/print/pending_marker.h"

#include <cmath>

#include "module/tagging/print/element_page_box.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/run_text.h"

namespace vlmx {

namespace {

/// A marker whose completing run lies this close to the following run's bottom is on its line.
constexpr float kSameLineDistance = 10.0f;
/// More digits than an element number can have; such a marker is dropped.
constexpr size_t kMaxMarkerDigits = 9;

// Process-wide, as the marker may continue on the next run of the next page; each pass
// starts with none (ResetPendingMarker).
std::u16string g_markerDigits;
std::u16string g_markerLetters;
float g_markerLineY = 0.0f;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

bool IsBoxLetter(const std::u16string& letters) { return letters == u"B" || letters == u"b"; }

int32_t DecimalValue(const std::u16string& digits) {
  int32_t value = 0;
  for (const char16_t c : digits) value = value * 10 + (c - u'0');
  return value;
}

void ClearMarker() {
  g_markerDigits.clear();
  g_markerLetters.clear();
}

}  // namespace

void ResetPendingMarker() {
  ClearMarker();
  g_markerLineY = 0.0f;
}

void SettlePendingMarker(const pdf::FixedQuad& quad, float bottom, bool markerRun, int32_t pageIndex) {
  if (g_markerLetters.empty()) return;
  // Only digits followed by "B" name an element; digits before another letter, or a "B"
  // without digits, would otherwise stay pending and stop the parsing for good.
  if (!g_markerDigits.empty() && IsBoxLetter(g_markerLetters) && g_markerDigits.size() <= kMaxMarkerDigits) {
    if (std::fabs(g_markerLineY - bottom) < kSameLineDistance && !markerRun) g_markerLineY = 0.0f;
    SetElementPageBox(DecimalValue(g_markerDigits), quad, pageIndex, g_markerLineY, false);
  }
  ClearMarker();
}

MarkerRunUse ReadMarkerRun(const std::u16string& text, float bottom) {
  if (!g_markerLetters.empty()) return MarkerRunUse::NotMarker;
  if (IsSingleSpace(text)) return MarkerRunUse::SingleSpace;
  size_t digits = 0;
  while (digits < text.size() && IsDigit(text[digits])) ++digits;
  if (digits > 0) {
    g_markerDigits.append(text, 0, digits);
    if (digits == text.size()) return MarkerRunUse::Consumed;
    g_markerLetters.append(text, digits);
    g_markerLineY = bottom;
    return MarkerRunUse::Consumed;
  }
  if (text == u"B") {
    g_markerLetters.append(text);
    g_markerLineY = bottom;
    return MarkerRunUse::Consumed;
  }
  // A span code: digits read before it belong to no element number.
  g_markerDigits.clear();
  return MarkerRunUse::NotMarker;
}

const std::u16string& PendingMarkerDigits() { return g_markerDigits; }
const std::u16string& PendingMarkerLetters() { return g_markerLetters; }

}  // namespace vlmx
