/*
 * Converts a section's line numbering settings to the layout's units and enums, and resolves the
 * text style that the numbers are drawn in.
 */
#include "standins/layout/adapter/line_numbering_input.h"

#include "standins/document/model/document.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/section.h"
#include "standins/layout/adapter/run_styles.h"

namespace standins::layout {
namespace {

constexpr double kPointsPerTwip = 1.0 / 20;
/// Word's "auto" distance for text in one column: a quarter of an inch.
constexpr double kAutomaticDistance = 18;
constexpr char16_t kLineNumberStyleId[] = u"LineNumber";

LineNumberRestart RestartOf(document::LineNumberRestart restart) {
  switch (restart) {
    case document::LineNumberRestart::NewSection:
      return LineNumberRestart::NewSection;
    case document::LineNumberRestart::Continuous:
      return LineNumberRestart::Continuous;
    case document::LineNumberRestart::NewPage:
      break;
  }
  // Reached for NewPage and for a value outside the enumerators, so restarting on each page is the
  // fallback.
  return LineNumberRestart::NewPage;
}

}  // namespace

LineNumbering LineNumberingOf(const document::LineNumbering& numbering) {
  LineNumbering out;
  out.countBy = numbering.countBy;
  // The model holds one less than the first number shown: a start of 0 gives 1, a start of 4 gives
  // 5.
  out.firstNumber = numbering.start + 1;
  // A stated 360 twips gives 18 points. A stated 0 stays 0, since the test is for presence, not
  // value.
  out.distance = numbering.distance ? *numbering.distance * kPointsPerTwip : kAutomaticDistance;
  out.restart = RestartOf(numbering.restart);
  return out;
}

TextStyle LineNumberStyleOf(const document::Document& document) {
  const document::Style* style = document.Styles().ById(kLineNumberStyleId);
  return TextStyleOf(document, document::ResolvedStyleRunProperties(document, style));
}

}  // namespace standins::layout
