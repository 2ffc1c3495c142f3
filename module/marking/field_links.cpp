#include "module/marking/field_links.h"

#include <memory>
#include <optional>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/find_hits.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/marking/range_geometry.h"
#include "module/structmodel/hyperlink.h"
#include "module/tagging/marker_constants.h"

namespace vlmx {

namespace {

constexpr std::string_view kStepName = "RecordXRefField";

/// The bookmark's range, or none when Word has no such bookmark. On Word 2000 and later the undo
/// list is cleared after each lookup.
std::optional<word::Range> FindBookmark(FieldPassState& state, const word::Field& field,
                                        const std::u16string& target) {
  std::optional<word::Range> found;
  Swallow(ErrorKinds::Com, kStepName, [&] {
    found = field.Result().GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, target);
  });
  if (found && marking::WordVersion(marking::Request()) >= marking::kWord2000)
    word::Document(state.context.document).UndoClear();
  return found;
}

int32_t PageOf(const word::Selection& selection) {
  return com::FromVariant<int32_t>(
      selection.Information(word::WdInformation::ActiveEndPageNumber).ConvertedTo(com::VT_I4));
}

bool IsParagraphMark(const std::u16string& text) { return text == std::u16string(1, kParagraphMark); }

bool HasVisibleCharacter(std::u16string_view text) {
  for (const char16_t c : text)
    if (c > u' ') return true;
  return false;
}

std::unique_ptr<CXRefLink> NewRecord(int32_t page, int32_t kind) {
  auto record = std::make_unique<CXRefLink>(false);
  record->m_destinationPage = page - 1;
  record->m_linkKind = kind;
  return record;
}

class XRefStep {
 public:
  XRefStep(FieldPassState& state, const word::Field& field)
      : state_(state), context_(state.context), field_(field) {}

  bool Measure(const word::Range& bookmark) {
    bookmark.Select();
    Selection().Collapse(word::WdCollapseDirection::Start);
    const int32_t page = PageOf(Selection());
    if (!marking::InPageRange(marking::Request(), page)) {
      context_.xrefLinks.push_back(nullptr);
      return true;
    }
    std::unique_ptr<CXRefLink> record = NewRecord(page, link_kind::CrossReference);
    Swallow(ErrorKinds::Com, kStepName, [&] { GetRangeGeometry(record->m_geometry, bookmark); });
    field_.Select();
    const bool endsWithParagraphMark = IsParagraphMark(Selection().Range().Characters().Last().Text());
    bool markers = MayMarkAcrossParagraphs();
    Selection().Collapse(word::WdCollapseDirection::Start);
    markers = markers && CanMarkParagraph(context_, Selection(), false, false);
    if (markers) TypeMarker();
    if (marking::PollCancel(marking::Request())) return false;
    if (markers && !endsWithParagraphMark) {
      field_.Select();
      Selection().Collapse(word::WdCollapseDirection::End);
      TypeMarker();
    }
    context_.xrefLinks.push_back(std::move(record));
    WalkContinuations(page, std::nullopt);
    return true;
  }

  bool Number() {
    if (marking::PollCancel(marking::Request())) return false;
    if (state_.xrefCursor >= context_.xrefLinks.size()) return true;
    CXRefLink* record = context_.xrefLinks[state_.xrefCursor++].get();
    if (record == nullptr) return true;
    field_.Select();
    record->m_paragraphNumber = ParagraphIndexAt(context_, Selection().Range().Start(), false);
    WalkContinuations(0, record->m_paragraphNumber);
    return true;
  }

 private:
  word::Selection Selection() const { return state_.window.Selection(); }
  void TypeMarker() {
    InsertMarkerText(context_, Selection(), marker_code::CrossReference, kMarkerAutomaticColor);
  }

  /// A field over several paragraphs is noted; its markers go only where its first paragraph
  /// shows something.
  bool MayMarkAcrossParagraphs() {
    const word::Paragraphs paragraphs = Selection().Paragraphs();
    if (paragraphs.Count() <= 1) return true;
    context_.hasMultiParagraphXRef = true;
    return HasVisibleCharacter(paragraphs.Item(1).Range().Text());
  }

  /// One record for each further paragraph with text that the field covers: made with an "X" at
  /// the paragraph's start in the measuring sweep (`ownParagraph` none), numbered after the
  /// field's own paragraph in the numbering sweep.
  void WalkContinuations(int32_t page, std::optional<int32_t> ownParagraph) {
    field_.Select();
    const int32_t end = Selection().Range().End();
    const int32_t paragraphs = Selection().Paragraphs().Count();
    if (paragraphs <= 1) return;
    const int32_t first = Selection().Paragraphs().Item(1).Range().Characters().Count();
    if (Selection().Characters().Count() <= first) return;
    Selection().Collapse(word::WdCollapseDirection::Start);
    for (int32_t j = 0; j < paragraphs - 1; ++j) {
      Selection().MoveDown(word::WdUnits::Paragraph, 1);
      if (Selection().Range().Start() > end) return;
      if (Selection().Paragraphs().Item(1).Range().Characters().Count() <= 1) continue;
      if (!ownParagraph) {
        context_.xrefLinks.push_back(NewRecord(page, link_kind::CrossReference));
        TypeMarker();
      } else if (!NumberContinuation(*ownParagraph + 1 + j)) {
        return;
      }
    }
  }

  /// False when the list has no further entry.
  bool NumberContinuation(int32_t paragraph) {
    if (state_.xrefCursor >= context_.xrefLinks.size()) return false;
    CXRefLink* record = context_.xrefLinks[state_.xrefCursor].get();
    const CXRefLink* before = context_.xrefLinks[state_.xrefCursor - 1].get();
    ++state_.xrefCursor;
    if (record == nullptr) return true;
    record->m_paragraphNumber = paragraph;
    if (before != nullptr) record->m_geometry = before->m_geometry;
    return true;
  }

  FieldPassState& state_;
  DocPrepContext& context_;
  const word::Field& field_;
};

}  // namespace

bool RecordXRefField(FieldPassState& state, const word::Field& field, const std::u16string& target,
                     FieldSweep sweep) {
  const std::optional<word::Range> bookmark = FindBookmark(state, field, target);
  if (!bookmark) return true;
  XRefStep step(state, field);
  return sweep == FieldSweep::Measure ? step.Measure(*bookmark) : step.Number();
}

bool RecordTocField(FieldPassState& state, const word::Field& field, const std::u16string& target,
                    FieldSweep sweep) {
  DocPrepContext& context = state.context;
  const word::Range result = field.Result();
  const int32_t paragraph =
      sweep == FieldSweep::Number ? ParagraphIndexAt(context, result.Start(), false) : -1;
  const std::optional<word::Range> bookmark = FindBookmark(state, field, target);
  if (!bookmark) return true;
  if (sweep == FieldSweep::Measure) {
    bookmark->Select();
    const word::Selection selection = state.window.Selection();
    const int32_t page = PageOf(selection);
    if (!marking::InPageRange(marking::Request(), page)) {
      context.tocLinks.push_back(nullptr);
      return true;
    }
    std::unique_ptr<CXRefLink> record = NewRecord(page, link_kind::FieldLink);
    Swallow(ErrorKinds::Com, "RecordTocField", [&] { GetSelectionGeometry(record->m_geometry, selection); });
    context.tocLinks.push_back(std::move(record));
  } else {
    if (state.tocCursor >= context.tocLinks.size()) return true;
    CXRefLink* record = context.tocLinks[state.tocCursor++].get();
    if (record == nullptr) return true;
    record->m_paragraphNumber = paragraph;
  }
  return !marking::PollCancel(marking::Request());
}

}  // namespace vlmx
