/*
 * Walks the document's fields twice, first to measure and then to number, and records the
 * cross-reference and table of contents links they hold. Equation fields are marked on the way, in
 * the first sweep only. Both sweeps share one FieldPassState, whose context receives the link
 * lists, and one progress counter. The pass also notes in the request's settings whether a plain
 * REF field exists, looking into text frames only when the main text has none. A cancel in either
 * sweep sets g_nLastError and skips the rest.
 */
#include "module/marking/field_code_pass.h"
#include "module/include/decimal_text.h"
#include "module/include/present_story.h"

#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/last_error.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/equation_fields.h"
#include "module/marking/field_code_targets.h"
#include "module/marking/field_links.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/structmodel/hyperlink.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

// The order matters: each field is visited for measuring before any is visited for numbering.
constexpr FieldSweep kSweeps[] = {FieldSweep::Measure, FieldSweep::Number};

class FieldCodePass {
 public:
  explicit FieldCodePass(DocPrepContext& context)
      : request_(marking::Request()),
        document_(context.document),
        state_{context, document_.ActiveWindow()} {}

  void Run() {
    DocPrepContext& context = state_.context;
    context.xrefLinks.clear();
    context.tocLinks.clear();
    const word::Fields fields = document_.Fields();
    word::Application(request_.wordApp).SetScreenUpdating(false);
    // Read once and used for both sweeps, as the loop bound and as the base of the percentage.
    count_ = fields.Count();
    // -1 marks both cached paragraph values as unset, so none is carried over from earlier work on
    // this context.
    context.cachedParagraphCount = -1;
    context.cachedParagraphPosition = -1;
    percentWord_ = marking::AddinText(request_, addin::strings::PercentWord);
    statusText_ = marking::AddinText(request_, addin::strings::FieldStatus);
    request_.settings.hasPlainRefField = 0;
    for (const FieldSweep sweep : kSweeps)
      if (!SweepFields(fields, sweep)) {
        g_nLastError = last_error::Cancelled;
        return;
      }
    if (request_.settings.hasPlainRefField == 0) ScanTextFramesForPlainRef();
  }

 private:
  /// False when the user cancelled.
  bool SweepFields(const word::Fields& fields, FieldSweep sweep) {
    word::Field field;
    for (int32_t i = 0; i < count_; ++i) {
      ShowStatus();
      // Only the first field is fetched by number; the others are reached through Next. The chain
      // must therefore yield count_ fields, and a null field before that ends the pass with an
      // error.
      field = i == 0 ? fields.Item(1) : field.Next();
      if (!field) throw com::Error(com::E_POINTER, "the field chain ends early");
      if (!VisitField(field, sweep)) return false;
    }
    return true;
  }

  void ShowStatus() {
    // begun_ runs on through both sweeps, hence twice the count. With 4 fields, the third field of
    // the second sweep finds begun_ at 6 and shows 600 / 8 = 75 percent. A document without fields
    // never gets here, so the divisor is not 0.
    const int64_t percent = int64_t{begun_} * 100 / (2 * int64_t{count_});
    ++begun_;
    marking::ShowStatusText(request_, statusText_ + u" " + DecimalText(percent) + u" " + percentWord_);
  }

  // Returns false only for a cancel; a field with nothing to record returns true and the sweep
  // goes on.
  bool VisitField(const word::Field& field, FieldSweep sweep) {
    const word::WdFieldType type = field.Type();
    // Limited to the measuring sweep, as a second visit would type the markers again. A formula
    // that is not marked falls through to the link tests.
    if (sweep == FieldSweep::Measure && type == word::WdFieldType::Formula &&
        MarkEquationField(state_.context, field, state_.window.Selection()))
      return true;
    // If Word refuses the result, the field counts as empty and is passed over.
    const std::u16string result =
        SwallowOr(ErrorKinds::Com, "MarkFieldCodes", std::u16string(), [&] { return field.Result().Text(); });
    if (result.empty() || !marking::CrossReferenceLinkOption(request_)) return true;
    // Asks by type alone first, which spares reading the code of fields whose type carries no
    // link.
    if (FieldRouteOf(type, {}) == FieldLinkRoute::None) return true;
    const std::u16string code = field.Code().Text();
    const FieldLinkRoute route = FieldRouteOf(type, code);
    // Comes before the target is parsed, so a plain REF is noted even if no target is found in it.
    NotePlainRef(type, code);
    if (route == FieldLinkRoute::CrossReference) {
      const std::u16string target = ParseXRefTarget(type, code);
      return target.empty() || RecordXRefField(state_, field, target, sweep);
    }
    const std::u16string target = ParseTocTarget(type, code);
    return target.empty() || RecordTocField(state_, field, target, sweep);
  }

  void NotePlainRef(word::WdFieldType type, const std::u16string& code) {
    if (request_.settings.hasPlainRefField != 0) return;
    const std::optional<int32_t> ref = RefKeywordPosition(type, code);
    if (ref && IsPlainRefCode(code, *ref)) request_.settings.hasPlainRefField = 1;
  }

  void ScanTextFramesForPlainRef() {
    const std::optional<word::Range> first =
        PresentStory(document_.StoryRanges(), word::WdStoryType::TextFrame, "ScanTextFramesForPlainRef");
    if (!first) return;
    // A failure in Word ends the scan and leaves the setting as it stands.
    Swallow(ErrorKinds::Com, "ScanTextFramesForPlainRef", [&] {
      word::Range story = *first;
      // Text frame stories form a chain; the walk ends at its null end or at the first plain REF.
      while (story && request_.settings.hasPlainRefField == 0) {
        if (HasPlainTextFrameRef(story)) request_.settings.hasPlainRefField = 1;
        story = story.NextStoryRange();
      }
    });
  }

  static bool HasPlainTextFrameRef(const word::Range& story) {
    const word::Fields fields = story.Fields();
    for (int32_t j = 1, n = fields.Count(); j <= n; ++j) {
      const word::Field field = fields.Item(j);
      if (field.Type() == word::WdFieldType::Ref && IsPlainTextFrameRefCode(field.Code().Text())) return true;
    }
    return false;
  }

  CConversionContext& request_;
  // Must be declared before state_, whose initialiser asks it for the active window; members are
  // initialised in declaration order.
  word::Document document_;
  FieldPassState state_;
  int32_t count_ = 0;
  // Fields begun in both sweeps together, up to twice count_.
  int32_t begun_ = 0;
  std::u16string statusText_;
  std::u16string percentWord_;
};

}  // namespace

void MarkFieldCodes(DocPrepContext& context) { FieldCodePass(context).Run(); }

}  // namespace vlmx
