// CHeadingDetector: finds paragraphs that were made to look like headings by hand (larger or
// bold type, alone on a line, centred or aligned as the reading order has it) while the element
// tree is built, and turns them into H1, H2, ... once the whole tree is known.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "module/tagging/tagging_context.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// The engine's font size and bold flag per element, as the listener reported them.
using EngineFontMap = std::map<ListenerKey, ListenerKeyedFloat>;

/// A paragraph that looked like a heading but was turned down, with the level it would have had.
struct RuledOutHeading {
  pdf::Element element;
  uint16_t level = 0;
};

/// The font-size range of one heading level.
struct LevelRange {
  double minimum = 0.0;
  double maximum = 0.0;
  double styleSize = 0.0;
};

/// A heading candidate and the font size it was accepted with.
struct HeadingCandidate {
  pdf::Element element;
  double size = 0.0;
};

/// Alignment flags read from an element's "text-align".
namespace heading_align {
inline constexpr uint32_t Right = 8;
inline constexpr uint32_t Center = 16;
inline constexpr uint32_t Other = 32;
}  // namespace heading_align

/// Why an examined element is not a heading candidate.
namespace heading_reason {
inline constexpr int32_t Alignment = 0;
inline constexpr int32_t TooManyLines = 1;
inline constexpr int32_t Separator = 2;
inline constexpr int32_t SameAsPrevious = 3;
inline constexpr int32_t PreviousBolder = 4;
inline constexpr int32_t SameAsNext = 5;
inline constexpr int32_t NextLarger = 6;
}  // namespace heading_reason

/// What the font reading found of one element.
struct ElementFont {
  double size = 0.0;
  int32_t key = 0;  ///< The size as compared (a "Table" compares as the body key).
  bool bold = false;
  uint32_t align = 0;
};

/// The size that stands for "no body size reported yet".
inline constexpr double kUnknownBodySize = 2147483647.0;

/// The heading detector of one conversion.
class CHeadingDetector {
 public:
  // Collection (during the element-tree build).

  /// Examines a direct kid ("P", a heading or a "Table") of the element the build starts at.
  void DetectHandcraftedHeadings(pdf::Element element, int32_t index, int32_t kidCount, pdf::DynamicView view,
                                 uint32_t acceptedAlign);
  /// Marks a one-line paragraph whose text holds a separator run.
  void MarkSeparatorParagraph(pdf::Element element, const char* text);
  /// Keeps the kid positions right after the builder removed the kid at `index`.
  void OnElementRemoved(int32_t index);
  /// The body text size that the engine reported.
  void SetBodyFontSize(double size);

  // Level assignment and tests (after the build).

  /// Enters the size of one of Word's heading styles ("H1".."H6"); an existing name keeps its range.
  void AddStyleFontSize(const std::string& name, double size);
  /// Widens the size range of a real heading element's level. Host errors are swallowed.
  void RecordTypeFontSize(pdf::Element element, pdf::DynamicView view);
  /// Re-types each candidate whose size maps to a level; the others join the ruled-out headings.
  void AssignHeadingLevels(pdf::Document document);
  /// A copy of the ruled-out headings.
  void GetRuledOutRecords(std::vector<RuledOutHeading>* out) const { *out = ruledOut; }
  /// Whether an element looks like the document's title.
  bool LooksLikeHeading(pdf::Element element);
  /// Whether an element is a plausible subheading of `reference` (the title).
  bool IsLowerHeadingThan(pdf::Element element, pdf::Element reference);

  // Reading fonts.

  /// Reads the size, weight and alignment of an element's dynamic-view style, corrected by the
  /// engine's own measure. Outputs that are null are not read; a host error gives size 0, not bold.
  void GetElementFontInfo(pdf::Element element, pdf::DynamicView view, double* size, bool* bold,
                          uint32_t* align) const;
  /// Reads the font of a list's first item body.
  void GetListFontInfo(pdf::Element list, pdf::DynamicView view, double* size, bool* bold,
                       uint32_t* align) const;

  /// The size as compared: trunc(size x sizeScale).
  int32_t SizeKey(double size) const;

  std::vector<HeadingCandidate> candidates;
  std::map<std::string, LevelRange> levelRanges;
  std::vector<RuledOutHeading> ruledOut;
  std::map<pdf::Element, int32_t> ruleReasons;
  const EngineFontMap* engineFonts = nullptr;
  std::set<pdf::Element> separatorElements;
  int32_t prevIndex = -1;
  int32_t lookaheadIndex = -1;
  int32_t listAheadIndex = -1;
  uint16_t styleSizesSeen = 0;
  uint16_t listAhead = 0;
  uint16_t levelCount = 1;
  uint16_t topLevel = 1;
  double bodySize = kUnknownBodySize;
  int32_t bodyKey = 2147483647;
  int32_t sizeScale = 1000;

 private:
  friend class HeadingClassification;
  friend class HeadingLevelAssignment;

  /// The font of an element as the classification compares it: a "Table" counts as body text.
  ElementFont ReadComparedFont(pdf::Element element, pdf::DynamicView view) const;
  /// Records a reason that overwrites any earlier one.
  void RecordReasonAlways(pdf::Element element, int32_t reason) { ruleReasons[element] = reason; }
  /// Records a reason unless the element has one.
  void RecordReasonOnce(pdf::Element element, int32_t reason) { ruleReasons.try_emplace(element, reason); }
  /// The element's reason, or -1.
  int32_t ReasonOf(pdf::Element element) const;
  bool ClassifyHeadingCandidate(pdf::Element element, int32_t index, const ElementFont& font,
                                int32_t kidCount, pdf::DynamicView view, uint32_t acceptedAlign);
  /// Makes the previous element a candidate after all when it was turned down only for being
  /// like this one.
  void PromotePrevious(pdf::Element parent, const ElementFont& font, pdf::DynamicView view);
  bool FollowsFigureOrTableOnPage(pdf::Element parent, pdf::Element element, int32_t index) const;
  void FilterOutlierSizes(std::vector<double>& sizes) const;
  void NormaliseLevelRanges();
};

/// Whether an element has a kid that carries content: an element that is not a "Span", or a
/// "Span" that is not white space only.
bool HasContentKid(pdf::Element element);

/// The dynamic-view handle of the current request; none without one.
pdf::DynamicView CurrentDynamicView();

}  // namespace vlmx
