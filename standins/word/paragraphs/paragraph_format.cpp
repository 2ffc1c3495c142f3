/*
 * Translates between paragraph properties as the file stores them and the values Word's object
 * model reports. A ParagraphFormat works through a target: reads take the target's resolved
 * properties, turn each set into figures and reduce them to one common value, while writes pass a
 * lambda to the target's Apply. For a span of text, the target finds the paragraphs it touches and
 * sends each change through the document's editor. Nothing is cached between calls, so a read
 * after a write works from the target's current properties.
 */
#include "standins/word/paragraphs/paragraph_format.h"

#include <algorithm>

#include "platform/word/constants.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/document/model/resolve.h"
#include "standins/document/model/story.h"
#include "standins/word/core/values.h"
#include "standins/word/core/word_table.h"
#include "standins/word/document/document_state.h"

namespace standins::word {
namespace {

using ::word::WdParagraphAlignment;

/// Outline levels of the file run 0..8; Word counts 1..9 and 10 for body text.
constexpr int32_t kBodyText = static_cast<int32_t>(::word::WdOutlineLevel::BodyText);
/// Character units are hundredths of a character in the file.
constexpr double kCharacterUnit = 100.0;

// "left", an absent value and any text not listed here all come out as Left. "end" counts as Right
// whatever the paragraph's direction.
int32_t AlignmentOf(const std::optional<std::string>& justification) {
  const std::string value = justification.value_or("left");
  if (value == "center") return static_cast<int32_t>(WdParagraphAlignment::Center);
  if (value == "right" || value == "end") return static_cast<int32_t>(WdParagraphAlignment::Right);
  if (value == "both") return static_cast<int32_t>(WdParagraphAlignment::Justify);
  if (value == "distribute") return static_cast<int32_t>(WdParagraphAlignment::Distribute);
  return static_cast<int32_t>(WdParagraphAlignment::Left);
}

// Reverse of AlignmentOf, except that "end" does not survive a round trip: it reads as Right and
// is written back as "right". Numbers outside the listed alignments are stored as "left".
std::string JustificationOf(int32_t alignment) {
  switch (static_cast<WdParagraphAlignment>(alignment)) {
    case WdParagraphAlignment::Center:
      return "center";
    case WdParagraphAlignment::Right:
      return "right";
    case WdParagraphAlignment::Justify:
      return "both";
    case WdParagraphAlignment::Distribute:
      return "distribute";
    case WdParagraphAlignment::Left:
      break;
  }
  return "left";
}

// The file keeps first-line and hanging indents as two positive amounts, Word as one signed
// number. A hanging value wins if both are set: hanging 360 twips gives -18 points.
double FirstLineOf(const document::Indentation& indent) {
  if (indent.hanging) return -PointsFromTwips(*indent.hanging);
  return PointsFromTwips(indent.firstLine.value_or(0));
}

// Same sign rule as FirstLineOf, in characters: hangingChars 150 gives -1.5. The divisor is a
// double, so fractions of a character are kept.
double CharacterFirstLineOf(const document::Indentation& indent) {
  if (indent.hangingChars) return -*indent.hangingChars / kCharacterUnit;
  return indent.firstLineChars.value_or(0) / kCharacterUnit;
}

}  // namespace

ParagraphFigures FiguresOf(const document::ParagraphProperties& p) {
  ParagraphFigures figures;
  figures.alignment = AlignmentOf(p.justification);
  // Right-to-left paragraphs report 0, all others 1.
  figures.readingOrder = p.bidi.value_or(false) ? 0 : 1;
  // Stored 0 becomes 1 and stored 8 becomes 9. A stored 9 or an unset level means body text,
  // reported as 10.
  figures.outlineLevel = p.outlineLevel && *p.outlineLevel < 9 ? *p.outlineLevel + 1 : kBodyText;
  figures.leftIndent = PointsFromTwips(p.indentation.left.value_or(0));
  figures.rightIndent = PointsFromTwips(p.indentation.right.value_or(0));
  figures.firstLineIndent = FirstLineOf(p.indentation);
  figures.characterUnitFirstLineIndent = CharacterFirstLineOf(p.indentation);
  figures.spaceBefore = PointsFromTwips(p.spacing.before.value_or(0));
  figures.spaceAfter = PointsFromTwips(p.spacing.after.value_or(0));
  figures.spaceBeforeAuto = Tristate(p.spacing.beforeAutospacing.value_or(false));
  figures.spaceAfterAuto = Tristate(p.spacing.afterAutospacing.value_or(false));
  return figures;
}

ParagraphFigures ParagraphValues(DocumentState& document, const document::Paragraph& paragraph) {
  return FiguresOf(document::ResolvedParagraphProperties(document.Model(), paragraph));
}

// The end is at least start + 1, so an empty span still covers the paragraph it stands in. With
// start and end both 10 and a paragraph starting at 10, Covered would otherwise stop at once and
// return nothing.
ParagraphSpanFormat::ParagraphSpanFormat(std::shared_ptr<DocumentState> document, document::Story& story,
                                         int32_t start, int32_t end)
    : document_(std::move(document)), story_(story), start_(start), end_(std::max(start + 1, end)) {}

// Begins with the paragraph containing the start, even if the span enters it midway, and stops at
// the first one starting at or after the exclusive end. With paragraphs at 0, 10 and 20, the span
// [5, 20) covers the first two. The result is empty if no paragraph is found at the start.
std::vector<document::Paragraph*> ParagraphSpanFormat::Covered() const {
  std::vector<document::Paragraph*> covered;
  document::Location at = story_.Locate(start_);
  for (document::Paragraph* paragraph = at.paragraph; paragraph != nullptr;
       paragraph = story_.Next(*paragraph)) {
    if (story_.StartOf(*paragraph) >= end_) break;
    covered.push_back(paragraph);
  }
  return covered;
}

std::vector<document::ParagraphProperties> ParagraphSpanFormat::Resolved() {
  std::vector<document::ParagraphProperties> resolved;
  for (const document::Paragraph* paragraph : Covered()) {
    resolved.push_back(document::ResolvedParagraphProperties(document_->Model(), *paragraph));
  }
  return resolved;
}

void ParagraphSpanFormat::Apply(const std::function<void(document::ParagraphProperties&)>& change) {
  // The list of paragraphs is complete before the first edit, so the walk through the story does
  // not overlap with the changes.
  for (document::Paragraph* paragraph : Covered()) document_->Editor().FormatParagraph(*paragraph, change);
}

ParagraphFormat::ParagraphFormat(std::shared_ptr<ParagraphFormatTarget> target,
                                 com::Ptr<com::IDispatch> owner)
    : target_(std::move(target)), owner_(std::move(owner)) {}

const com::MemberTable& ParagraphFormat::Members() {
  using M = com::Member<ParagraphFormat>;
  using P = ParagraphFormat;
  // Built once, on the first call, and shared by all instances. Get entries can only be read and
  // Put entries only be written; a new setter stays unreachable by name until its entry becomes a
  // Property.
  static const com::MemberTable table(
      u"ParagraphFormat",
      EitherWay({
          M::Property(u"OutlineLevel", &P::OutlineLevel, &P::SetOutlineLevel),
          M::Property(u"Alignment", &P::Alignment, &P::SetAlignment),
          M::Get(u"ReadingOrder", &P::ReadingOrder),
          M::Get(u"LeftIndent", &P::LeftIndent),
          M::Get(u"RightIndent", &P::RightIndent),
          M::Property(u"FirstLineIndent", &P::FirstLineIndent, &P::SetFirstLineIndent),
          M::Property(u"CharacterUnitFirstLineIndent", &P::CharacterUnitFirstLineIndent,
                      &P::SetCharacterUnitFirstLineIndent),
          M::Get(u"SpaceBefore", &P::SpaceBefore),
          M::Get(u"SpaceAfter", &P::SpaceAfter),
          M::Get(u"SpaceBeforeAuto", &P::SpaceBeforeAuto),
          M::Get(u"SpaceAfterAuto", &P::SpaceAfterAuto),
          M::Put(u"AddSpaceBetweenFarEastAndAlpha", &P::SetAddSpaceBetweenFarEastAndAlpha),
      }));
  return table;
}

// The member pointer picks which figure to compare, so all getters share one rule: the value if
// every paragraph agrees, otherwise kUndefined. Comparison happens after conversion, so an unset
// alignment and an explicit "left" count as equal.
template <typename T>
T ParagraphFormat::Common(T ParagraphFigures::*figure) {
  std::optional<T> common;
  for (const document::ParagraphProperties& properties : target_->Resolved()) {
    const T value = FiguresOf(properties).*figure;
    if (common && *common != value) return static_cast<T>(::word::kUndefined);
    common = value;
  }
  // Reached without a value only when the target covers no paragraphs, which also reads as
  // undefined.
  return common ? *common : static_cast<T>(::word::kUndefined);
}

int32_t ParagraphFormat::OutlineLevel() {
  // For sparse criteria an unset level has to stay distinguishable from body text, since FiguresOf
  // would turn it into 10. Taking front() relies on a sparse target returning at least one entry,
  // as HeldParagraphFormat does.
  if (target_->Sparse() && !target_->Resolved().front().outlineLevel) return ::word::kUndefined;
  return Common(&ParagraphFigures::outlineLevel);
}

void ParagraphFormat::SetOutlineLevel(int32_t level) {
  target_->Apply([level](document::ParagraphProperties& p) {
    // Level 3 is stored as 2 and reads back as 3. Body text, like any number outside 1 to 9, is
    // stored as 9 and reads back as 10.
    p.outlineLevel = level >= 1 && level <= 9 ? level - 1 : 9;
  });
}

int32_t ParagraphFormat::Alignment() { return Common(&ParagraphFigures::alignment); }

void ParagraphFormat::SetAlignment(int32_t alignment) {
  target_->Apply(
      [alignment](document::ParagraphProperties& p) { p.justification = JustificationOf(alignment); });
}

int32_t ParagraphFormat::ReadingOrder() { return Common(&ParagraphFigures::readingOrder); }

double ParagraphFormat::LeftIndent() { return Common(&ParagraphFigures::leftIndent); }

double ParagraphFormat::RightIndent() { return Common(&ParagraphFigures::rightIndent); }

double ParagraphFormat::FirstLineIndent() { return Common(&ParagraphFigures::firstLineIndent); }

void ParagraphFormat::SetFirstLineIndent(double points) {
  target_->Apply([points](document::ParagraphProperties& p) {
    document::Indentation& indent = p.indentation;
    // All four fields are cleared because the readers prefer hanging over first-line values: a
    // leftover hanging amount would hide a new firstLine, and leftover character units would still
    // be reported by CharacterUnitFirstLineIndent.
    indent.firstLineChars.reset();
    indent.hangingChars.reset();
    indent.firstLine.reset();
    indent.hanging.reset();
    // The sign chooses the field and the stored amount stays positive: -18 points becomes hanging
    // 360 twips, and zero is stored as an explicit firstLine of 0.
    if (points < 0) {
      indent.hanging = TwipsFromPoints(-points);
    } else {
      indent.firstLine = TwipsFromPoints(points);
    }
  });
}

double ParagraphFormat::CharacterUnitFirstLineIndent() {
  return Common(&ParagraphFigures::characterUnitFirstLineIndent);
}

void ParagraphFormat::SetCharacterUnitFirstLineIndent(double characters) {
  target_->Apply([characters](document::ParagraphProperties& p) {
    document::Indentation& indent = p.indentation;
    // The cast truncates toward zero, so half a unit is added away from zero first to round to the
    // nearest hundredth. For -2 characters, -200.5 truncates to -200 and is stored as hangingChars
    // 200.
    const auto hundredths = static_cast<int32_t>(characters * kCharacterUnit + (characters < 0 ? -0.5 : 0.5));
    // Only the character fields are replaced; the firstLine and hanging lengths keep their values,
    // so FirstLineIndent reads as before.
    indent.firstLineChars.reset();
    indent.hangingChars.reset();
    if (hundredths < 0) {
      indent.hangingChars = -hundredths;
    } else {
      indent.firstLineChars = hundredths;
    }
  });
}

double ParagraphFormat::SpaceBefore() { return Common(&ParagraphFigures::spaceBefore); }

double ParagraphFormat::SpaceAfter() { return Common(&ParagraphFigures::spaceAfter); }

int32_t ParagraphFormat::SpaceBeforeAuto() { return Common(&ParagraphFigures::spaceBeforeAuto); }

int32_t ParagraphFormat::SpaceAfterAuto() { return Common(&ParagraphFigures::spaceAfterAuto); }

com::Ptr<com::IDispatch> NewParagraphFormat(std::shared_ptr<ParagraphFormatTarget> target,
                                            com::Ptr<com::IDispatch> owner) {
  return com::Make<ParagraphFormat>(std::move(target), std::move(owner));
}

}  // namespace standins::word
