#include "module/marking/equation_fields.h"

#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/field_walk.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/tagging/marker_constants.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kRaised = u"\\s\\up";
constexpr std::u16string_view kLowered = u"\\s\\do";

/// Shows a field's codes for a scope when they were hidden, and hides them again on every way
/// out (a failure to hide them is reported).
class FieldCodesShown {
 public:
  FieldCodesShown(const word::Field& field, const word::Selection& selection) : selection_(selection) {
    field.Select();
    toggled_ = !field.ShowCodes();
    if (toggled_) selection_.Fields().ToggleShowCodes();
  }
  ~FieldCodesShown() {
    if (toggled_)
      Swallow(ErrorKinds::Com, "MarkEquationFields", [&] { selection_.Fields().ToggleShowCodes(); });
  }
  FieldCodesShown(const FieldCodesShown&) = delete;
  FieldCodesShown& operator=(const FieldCodesShown&) = delete;

 private:
  word::Selection selection_;
  bool toggled_ = false;
};

/// Positions in the code text; -1 where there is none.
struct RaisedText {
  int64_t open = -1;
  int64_t close = -1;
};

int64_t FindFrom(std::u16string_view text, std::u16string_view what, int64_t from) {
  const size_t at = text.find(what, static_cast<size_t>(from));
  return at == std::u16string_view::npos ? -1 : static_cast<int64_t>(at);
}

/// The parentheses around the raised text: the first "(" after "\s\up", the first ")" after it.
RaisedText FindRaisedText(std::u16string_view code) {
  const int64_t up = FindFrom(code, kRaised, 0);
  RaisedText raised;
  raised.open = FindFrom(code, u"(", up + 1);
  raised.close = FindFrom(code, u")", raised.open + 1);
  return raised;
}

/// Whether a code has both levels, one, or a lowered part alone, which is not marked.
enum class EquationForm { TwoLevel, OneLevel, Unmarked };

EquationForm FormOf(std::u16string_view code) {
  const bool lowered = code.find(kLowered) != std::u16string_view::npos;
  const bool raised = code.find(kRaised) != std::u16string_view::npos;
  if (!lowered) return EquationForm::OneLevel;
  return raised ? EquationForm::TwoLevel : EquationForm::Unmarked;
}

class EquationMarker {
 public:
  /// `olderWord` is Word before version 10, whose one-level fields are marked differently.
  EquationMarker(DocPrepContext& context, const word::Selection& selection, bool olderWord = false)
      : context_(context), selection_(selection), olderWord_(olderWord) {}

  /// False when the code's form is not marked.
  bool Mark(const word::Field& field, std::u16string_view code) {
    const EquationForm form = FormOf(code);
    if (form == EquationForm::Unmarked) return false;
    const bool twoLevel = form == EquationForm::TwoLevel;
    AtField(field, word::Direction::Start,
            !twoLevel && olderWord_ ? marker_code::RubyTextEnd : marker_code::RubyText);
    AtField(field, word::Direction::End, twoLevel ? marker_code::RubyBase : marker_code::RubyText);
    const FieldCodesShown shown(field, selection_);
    field.Code().Select();
    const std::u16string shownCode = selection_.Text();
    if (twoLevel)
      MarkRaisedEnd(shownCode);
    else
      MarkBaseText(field, shownCode);
    return true;
  }

 private:
  void AtField(const word::Field& field, word::Direction end, std::u16string_view text) {
    field.Select();
    selection_.Collapse(end);
    Type(text);
  }
  void Type(std::u16string_view text) { InsertMarkerText(context_, selection_, text, kMarkerAutomaticColor); }
  void AtCodeOffset(int64_t offset, std::u16string_view text) {
    selection_.Collapse(word::Direction::Start);
    selection_.MoveRight(word::WdUnits::Character, static_cast<int32_t>(offset));
    Type(text);
  }
  /// "AE" right after the parenthesis that closes the raised text.
  void MarkRaisedEnd(std::u16string_view code) {
    const RaisedText raised = FindRaisedText(code);
    if (raised.close > raised.open && raised.close < static_cast<int64_t>(code.size()))
      AtCodeOffset(raised.close + 1, marker_code::RubyTextEnd);
  }
  /// "E" after the comma that ends the raised text, and "E" before the code's last character.
  void MarkBaseText(const word::Field& field, std::u16string_view code) {
    const RaisedText raised = FindRaisedText(code);
    const int64_t comma = FindFrom(code, u",", raised.close + 1);
    if (!olderWord_ && raised.close > raised.open && comma > raised.close &&
        comma < static_cast<int64_t>(code.size()))
      AtCodeOffset(comma + 1, marker_code::RubyBase);
    field.Code().Select();
    selection_.Collapse(word::Direction::End);
    selection_.MoveLeft(word::WdUnits::Character, 1);
    Type(marker_code::RubyBase);
  }

  DocPrepContext& context_;
  word::Selection selection_;
  bool olderWord_;
};

/// The first Word version whose one-level equation fields get "A" first and "E" after the comma.
constexpr int32_t kWord2002 = 10;

bool InHeadingStyle(DocPrepContext& context, const word::Field& field) {
  return IsHeadingStyleName(context, StyleNameOf(field.Code().StyleValue()));
}

}  // namespace

bool MarkEquationField(DocPrepContext& context, const word::Field& field, const word::Selection& selection) {
  const std::u16string code = field.Code().Text();
  if (code.empty() || FormOf(code) == EquationForm::Unmarked) return false;
  context.hasEquationFields = true;
  const bool olderWord = marking::WordVersion(marking::Request()) < kWord2002;
  return EquationMarker(context, selection, olderWord).Mark(field, code);
}

void MarkEquationFields(DocPrepContext& context, bool skipHeadings) {
  const word::Document document(context.document);
  EquationMarker marker(context, document.ActiveWindow().Selection());
  ForEachField(document.Fields(), [&](const word::Field& field) {
    if (field.Type() != word::WdFieldType::Formula) return;
    const std::u16string code = field.Code().Text();
    if (skipHeadings && InHeadingStyle(context, field)) return;
    if (!code.empty()) marker.Mark(field, code);
  });
}

}  // namespace vlmx
