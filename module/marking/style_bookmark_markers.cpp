/*
 * Types a text such as "12B" into the document for the records of PrimaryElementTable, or notes a
 * position where typing is ruled out. PlaceStyleBookmarkMarkers walks the records from the highest
 * orderKey down; TypeBookmarkMarker writes the marker, and ReadDestinationInstead takes the
 * position from Word's layout. An elementNumber of -1 means that a record gets no marker.
 */
#include "module/marking/style_bookmark_markers.h"

#include <algorithm>
#include <vector>

#include "module/include/decimal_text.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/formatting_runs.h"
#include "module/marking/marked_element.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_settings.h"
#include "module/marking/paragraph_eligibility.h"
#include "module/marking/selection_position.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/dispatch_helpers.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// Thai, whose text the marker is typed into letter first.
constexpr int32_t kLanguageThai = 1054;
/// The font sizes that Word allows; a character outside them has no size of its own.
constexpr float kSmallestFontSize = 1.0f;
constexpr float kLargestFontSize = 1638.0f;

/// Whether the insertion point lies in an equation; a failed late-bound read says no.
bool InEquation(const word::Selection& selection) {
  com::Variant equations;
  if (com::FAILED(DispatchGetPropertyByName(selection.Raw(), u"OMaths", equations.Out(), 0))) return false;
  const com::Dispatch list(
      com::FromVariant<com::Ptr<com::IDispatch>>(equations.ConvertedTo(com::VT_DISPATCH)));
  com::Variant count;
  if (com::FAILED(DispatchGetPropertyByName(list.Raw(), u"Count", count.Out(), 0))) return false;
  return com::FromVariant<int32_t>(count.ConvertedTo(com::VT_I4)) > 0;
}

// Goes character by character, since Word reports a range of mixed sizes with a value far above
// 1638. If no character fits, the last size read comes back, and 0 for an empty range.
float FirstSensibleFontSize(const word::Document& document, const MarkedElement& record) {
  const word::Characters characters = document.Range(record.orderKey, record.value2).Characters();
  float size = 0.0f;
  for (int32_t i = 1, n = characters.Count(); i <= n; ++i) {
    size = static_cast<float>(characters.Item(i).Font().Size());
    if (size >= kSmallestFontSize && size <= kLargestFontSize) break;
  }
  return size;
}

/// Types a marker piece and grows the converted selection by its length.
void TypeMarkerPiece(DocPrepContext& context, const word::Selection& selection, const std::u16string& text) {
  InsertMarkerText(context, selection, text, kMarkerAutomaticColor);
  CConversionContext& request = marking::Request();
  // The typed text makes the document longer, so the end moves along: "12B" adds 3. Without this
  // the converted selection would lose its last characters.
  if (marking::MarksSelectionOnly(request)) request.selectionEnd += static_cast<int32_t>(text.size());
}

void TypeBookmarkMarker(DocPrepContext& context, const word::Selection& selection, int64_t number) {
  const bool thai = selection.LanguageID() == kLanguageThai;
  // Comes before the typing, which changes the text at the insertion point.
  if (IsDynamicPDFCreationActive(marking::Request())) context.RecordParagraphPosition(selection.Object());
  if (!thai) return TypeMarkerPiece(context, selection, BookmarkMarkerText(number));
  // Thai text: the letter first, then the number before it, so that the text reads "<n>B".
  TypeMarkerPiece(context, selection, u"B");
  selection.MoveLeft(word::WdUnits::Character, 1);
  TypeMarkerPiece(context, selection, DecimalText(number));
}

void ReadDestinationInstead(const word::Selection& selection, MarkedElement& record) {
  GetSelectionPosition(selection, record);
  // Makes the loop below pass over this record if it runs again.
  record.elementNumber = -1;
  record.fontSize = 0.0f;
}

}  // namespace

std::u16string BookmarkMarkerText(int64_t elementNumber) { return DecimalText(elementNumber) + u"B"; }

void PlaceStyleBookmarkMarkers(DocPrepContext& context, const word::Selection& selection) {
  if (PrimaryElementTable.empty()) return;
  std::vector<MarkedElement*> work;
  for (const auto& record : PrimaryElementTable) work.push_back(record.get());
  // Sorts plain pointers, so the table keeps its order and ownership; records with the same key
  // stay in table order.
  std::stable_sort(work.begin(), work.end(),
                   [](const MarkedElement* a, const MarkedElement* b) { return a->orderKey < b->orderKey; });
  const word::Document document(context.document);
  // Typing moves the text behind it. With paragraphs at 10 and 50, a "2B" typed at 50 leaves 10
  // valid, while starting at 10 would push the other one to 52.
  for (auto it = work.rbegin(); it != work.rend(); ++it) {
    MarkedElement& record = **it;
    if (record.elementNumber == -1) {
      record.fontSize = 0.0f;
      continue;
    }
    document.Range(record.paragraphIndex, record.paragraphIndex).Select();
    selection.Collapse();
    const auto titleLength = static_cast<int32_t>(record.label ? record.label->Str().size() : 0);
    // An equation, a lack of visible text or a Selection that is no longer an insertion point
    // rules out typing, so the record gets a position instead.
    if (InEquation(selection) || !SelectionHasVisibleText(context, selection, titleLength) ||
        selection.Start() != selection.End()) {
      ReadDestinationInstead(selection, record);
      continue;
    }
    // Read before the marker is typed, as its characters could shift the text against orderKey and
    // value2.
    record.fontSize = FirstSensibleFontSize(document, record);
    TypeBookmarkMarker(context, selection, record.elementNumber);
  }
}

}  // namespace vlmx
