// The heading detector's collection: which paragraphs of a section are heading candidates.
#include <cstring>

#include "module/detectors/detector_constants.h"
#include "module/detectors/heading_detector.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/logging/feature_flags.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "module/structmodel/struct_type_predicates.h"
#include "module/structmodel/text_lines.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/tagging/rework/structure_edits.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/struct_read.h"

namespace vlmx {

namespace {

/// The level that ruled-out paragraphs of the collection carry.
constexpr uint16_t kRuledOutLevel = 1;
/// No look-ahead position.
constexpr int32_t kNone = -1;

bool HeadingDetectionEnabled() {
  static CachedFeatureFlag flag{flags::HandcraftedHeadingDetectionEnabled};
  return flag.Enabled();
}

bool RuleOutSamePrevious() {
  static CachedFeatureFlag flag{flags::HHAddToRuledOutForSamePrevEnabled};
  return flag.Enabled();
}

pdf::Element ParentOf(pdf::Element element) {
  pdf::Element parent;
  CallHost(pdf::StructRead::Parent, element, &parent, nullptr);
  return parent;
}

pdf::Element KidElementAt(pdf::Element parent, int32_t index) {
  const StructKid kid = ReadStructKid(parent, index);
  return kid.IsElement() ? kid.element : pdf::Element();
}

bool SamePage(pdf::Element a, pdf::Element b) {
  return CallHost(pdf::PdfObj::Equal, FirstPageOf(a), FirstPageOf(b));
}

/// Whether one line, or two lines of bold text without other content, hold the element.
bool PassesLineRule(pdf::Element element, bool bold) {
  const int lines = CountTextLines(element, true);
  return lines == 1 || (lines == 2 && bold && !HasContentKid(element));
}

}  // namespace

/// One classification of an element: the rules on the element, the look-ahead to the next
/// text and the comparison with the previous one.
class HeadingClassification {
 public:
  HeadingClassification(CHeadingDetector& detector, pdf::Element element, int32_t index,
                        const ElementFont& font, int32_t kidCount, pdf::DynamicView view)
      : d_(detector), element_(element), index_(index), font_(font), kidCount_(kidCount), view_(view) {}

  bool Run(uint32_t acceptedAlign) {
    parent_ = ParentOf(element_);
    d_.PromotePrevious(parent_, font_, view_);
    if (!PassesOwnRules(acceptedAlign)) {
      d_.listAhead = 0;
      return false;
    }
    LookAhead();
    const bool accepted = IsLargeEnough() && ComparesWellWithPrevious() && IsNoCaption();
    KeepLookAheadState();
    return accepted;
  }

 private:
  bool PassesOwnRules(uint32_t acceptedAlign) {
    if (MatchesHeadingPattern(element_) || TypeOf(element_) == GetTableAtom()) return false;
    if ((font_.align & (heading_align::Center | acceptedAlign)) == 0)
      return Reject(heading_reason::Alignment);
    if (!PassesLineRule(element_, font_.bold)) return Reject(heading_reason::TooManyLines);
    if (d_.separatorElements.count(element_) != 0) return Reject(heading_reason::Separator);
    return true;
  }

  bool Reject(int32_t reason) {
    d_.RecordReasonAlways(element_, reason);
    return false;
  }

  /// Reads the font of the first following sibling whose size is known.
  void LookAhead() {
    for (int32_t i = index_ + 1; i < kidCount_; ++i) {
      const pdf::Element kid = KidElementAt(parent_, i);
      if (kid.IsNone()) continue;
      ReadNext(kid, i);
      if (next_.size != 0.0) {
        result_ = font_.key > next_.key || (font_.key == next_.key && font_.bold && !next_.bold);
        return;
      }
    }
  }

  void ReadNext(pdf::Element kid, int32_t i) {
    const pdf::Atom type = TypeOf(kid);
    if (type == GetPAtom() || IsHeadingAtom(type)) {
      const int32_t ahead = d_.lookaheadIndex;
      if (ahead != kNone && i < ahead) return;
      if ((ahead == kNone || i > ahead) && IsWhitespaceOnlyParagraph(kid, true, false)) return;
      d_.GetElementFontInfo(kid, view_, &next_.size, &next_.bold, nullptr);
      next_.key = d_.SizeKey(next_.size);
      d_.lookaheadIndex = i;
    } else if (type == GetLAtom()) {
      d_.GetListFontInfo(kid, view_, &next_.size, &next_.bold, nullptr);
      next_.key = d_.SizeKey(next_.size);
      listMet_ = i;
    } else if (type == GetTableAtom()) {
      next_ = ElementFont{d_.bodySize, d_.bodyKey, false, 0};
    }
  }

  bool IsLargeEnough() {
    result_ = result_ || font_.key > d_.bodyKey || (font_.key == d_.bodyKey && font_.bold);
    return result_;
  }

  /// False, with the reason recorded, when the element is no more than its neighbours.
  bool ComparesWellWithPrevious() {
    pdf::Element previous;
    if (d_.listAhead == 1) {
      previous = KidElementAt(parent_, d_.listAheadIndex);
    } else {
      if (d_.prevIndex == kNone) return true;
      previous = KidElementAt(parent_, d_.prevIndex);
    }
    const ElementFont prev = d_.ReadComparedFont(previous, view_);
    if (prev.key == font_.key && !(!prev.bold && font_.bold)) return ComparesWithSameSize(previous, prev);
    return ComparesWithNext();
  }

  bool ComparesWithSameSize(pdf::Element previous, const ElementFont& prev) {
    if (prev.bold && font_.bold) {
      if (d_.listAhead != 1) {
        const int32_t reason = d_.ReasonOf(previous);
        if (reason == heading_reason::Alignment || reason == heading_reason::TooManyLines ||
            reason == heading_reason::Separator)
          return true;
        RuleOut(element_);
      }
      return RecordOnce(heading_reason::SameAsPrevious);
    }
    if (prev.bold) {
      RuleOut(element_);
      return RecordOnce(heading_reason::PreviousBolder);
    }
    if (RuleOutSamePrevious()) {
      if (d_.listAhead != 1 && TypeOf(previous) != GetTableAtom()) RuleOut(previous);
      RuleOut(element_);
    }
    return RecordOnce(heading_reason::SameAsPrevious);
  }

  bool ComparesWithNext() {
    if (d_.lookaheadIndex == kNone && listMet_ == kNone) return true;
    if (next_.key > font_.key) return RecordOnce(heading_reason::NextLarger);
    if (next_.key < font_.key) return true;
    if (!font_.bold && next_.bold) return RecordOnce(heading_reason::NextLarger);
    if (font_.bold && !next_.bold) return true;
    return RecordOnce(heading_reason::SameAsNext);
  }

  bool RecordOnce(int32_t reason) {
    d_.RecordReasonOnce(element_, reason);
    return false;
  }

  void RuleOut(pdf::Element element) { d_.ruledOut.push_back({element, kRuledOutLevel}); }

  /// A centred line right after a figure or table on its page is its caption.
  bool IsNoCaption() const {
    if ((font_.align & heading_align::Center) == 0) return true;
    return !d_.FollowsFigureOrTableOnPage(parent_, element_, index_);
  }

  void KeepLookAheadState() {
    if (d_.lookaheadIndex > index_) {
      d_.listAhead = 0;
      d_.listAheadIndex = kNone;
    } else if (listMet_ != kNone) {
      d_.listAhead = 1;
      d_.listAheadIndex = listMet_;
    }
  }

  CHeadingDetector& d_;
  pdf::Element element_;
  int32_t index_;
  ElementFont font_;
  int32_t kidCount_;
  pdf::DynamicView view_;
  pdf::Element parent_;
  ElementFont next_;
  int32_t listMet_ = kNone;
  bool result_ = false;
};

void CHeadingDetector::DetectHandcraftedHeadings(pdf::Element element, int32_t index, int32_t kidCount,
                                                 pdf::DynamicView view, uint32_t acceptedAlign) {
  if (!HeadingDetectionEnabled()) return;
  const bool table = TypeOf(element) == GetTableAtom();
  if (!table) {
    if (lookaheadIndex != kNone && index < lookaheadIndex) return;
    if (index != lookaheadIndex && IsWhitespaceOnlyParagraph(element, false, false)) return;
  }
  if (lookaheadIndex <= index) lookaheadIndex = kNone;
  ElementFont font;
  if (table) {
    font = ElementFont{bodySize, bodyKey, false, 0};
  } else {
    GetElementFontInfo(element, view, &font.size, &font.bold, &font.align);
    font.key = SizeKey(font.size);
  }
  if (ClassifyHeadingCandidate(element, index, font, kidCount, view, acceptedAlign))
    candidates.push_back({element, font.size});
  prevIndex = index;
}

bool CHeadingDetector::ClassifyHeadingCandidate(pdf::Element element, int32_t index, const ElementFont& font,
                                                int32_t kidCount, pdf::DynamicView view,
                                                uint32_t acceptedAlign) {
  bool accepted = false;
  TryHostStep("ClassifyHeadingCandidate", [&] {
    accepted = HeadingClassification(*this, element, index, font, kidCount, view).Run(acceptedAlign);
  });
  return accepted;
}

void CHeadingDetector::PromotePrevious(pdf::Element parent, const ElementFont& font, pdf::DynamicView view) {
  if (listAhead != 0 || prevIndex == kNone) return;
  const pdf::Element previous = KidElementAt(parent, prevIndex);
  if (previous.IsNone() || TypeOf(previous) == GetTableAtom()) return;
  double size = 0.0;
  bool bold = false;
  GetElementFontInfo(previous, view, &size, &bold, nullptr);
  if (SizeKey(size) != font.key) return;
  const int32_t reason = ReasonOf(previous);
  const bool promote = (bold && !font.bold && reason == heading_reason::SameAsPrevious) ||
                       (bold && font.bold &&
                        (reason == heading_reason::SameAsPrevious || reason == heading_reason::SameAsNext));
  if (!promote) return;
  candidates.push_back({previous, size});
  ruleReasons.erase(previous);
}

int32_t CHeadingDetector::ReasonOf(pdf::Element element) const {
  const auto found = ruleReasons.find(element);
  return found == ruleReasons.end() ? kNone : found->second;
}

bool CHeadingDetector::FollowsFigureOrTableOnPage(pdf::Element parent, pdf::Element element,
                                                  int32_t index) const {
  const int32_t stop = prevIndex > 0 ? prevIndex : 0;
  for (int32_t j = index - 1; j >= stop; --j) {
    const pdf::Element kid = KidElementAt(parent, j);
    if (kid.IsNone()) continue;
    const pdf::Atom type = TypeOf(kid);
    if (type == GetFigureAtom()) return SamePage(kid, element);
    if (type == GetTableAtom()) {
      const int32_t rows = KidCountOf(kid);
      const pdf::Element last = rows > 0 ? KidElementAt(kid, rows - 1) : pdf::Element();
      return !last.IsNone() && TypeOf(last) == GetTRAtom() && SamePage(last, element);
    }
    if (type == GetPAtom()) {
      if (prevIndex != kNone) {
        if (j > prevIndex) continue;
        return false;
      }
      if (IsWhitespaceOnlyParagraph(kid, false, false)) continue;
      return false;
    }
    if (IsHeadingAtom(type) && IsWhitespaceOnlyParagraph(kid, true, false)) continue;
    return false;
  }
  return false;
}

bool HasContentKid(pdf::Element element) {
  const int32_t count = KidCountOf(element);
  for (int32_t i = 0; i < count; ++i) {
    const StructKid kid = ReadStructKid(element, i);
    if (!kid.IsElement()) continue;
    if (TypeOf(kid.element) != GetSpanAtom() || !IsWhitespaceOnlyParagraph(kid.element, true, true))
      return true;
  }
  return false;
}

void CHeadingDetector::MarkSeparatorParagraph(pdf::Element element, const char* text) {
  if (text == nullptr) return;
  for (const std::string_view run : g_SeparatorRuns)
    if (std::strstr(text, std::string(run).c_str()) != nullptr) separatorElements.insert(element);
}

void CHeadingDetector::OnElementRemoved(int32_t index) {
  if (index == prevIndex) --prevIndex;
  if (lookaheadIndex != kNone) --lookaheadIndex;
}

void CHeadingDetector::SetBodyFontSize(double size) {
  bodySize = size;
  bodyKey = SizeKey(size);
}

}  // namespace vlmx
