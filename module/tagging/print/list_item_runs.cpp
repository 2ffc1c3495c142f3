// A list item's runs split between its "Lbl" paragraph and the paragraph inside its "LBody".
#include <algorithm>
#include <memory>

#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/list_item_body.h"
#include "module/structmodel/paragraph.h"
#include "module/tagging/print/filled_paragraphs.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/paragraph_runs.h"
#include "module/tagging/print/print_request.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// The list kind whose separating space counts as a label character.
constexpr int32_t kListKindCountingSpace = 6;
constexpr char16_t kNoBreakSpace = u'\u00A0';

/// A new paragraph of a type under `parent`, inserted under the parent's element. The request
/// owns it: list parts are not in the element tables.
CParagraph& NewListPart(CStructElem& parent, std::u16string_view type) {
  auto& parts = PrintPreparation().listItemParts;
  CParagraph& part = *parts.emplace_back(std::make_unique<CParagraph>());
  part.SetTypeName(type);
  part.m_parent = &parent;
  CallHost(pdf::StructWrite::InsertKid, parent.m_element, part.m_element, pdf::kInsertLast);
  part.m_attached = 1;
  return part;
}

CParagraph& BodyParagraphOf(CParagraph& item) {
  if (item.ListItem().bodyParagraph == nullptr) {
    // A nested list may have made the "LBody" already, to have a place inside it.
    CParagraph& body = ListBodyOf(PrintPreparation(), item);
    InsertListBody(item, body);
    CParagraph& text = NewListPart(body, item.ListItem().bodyTypeName);
    item.AppendContentsTo(text);
    MarkParagraphFilled(text);
    // An item whose label printed nothing holds content through its body alone; it goes into
    // the tree on this page, not with the empty elements of the last one.
    MarkParagraphFilled(item);
    item.EditListItem().bodyParagraph = &text;
  }
  return *item.ListItem().bodyParagraph;
}

CParagraph& LabelParagraphOf(CParagraph& item) {
  if (item.ListItem().labelParagraph == nullptr) {
    CParagraph& label = NewListPart(item, u"Lbl");
    item.AppendContentsTo(label);
    MarkParagraphFilled(item);
    item.EditListItem().labelParagraph = &label;
  }
  return *item.ListItem().labelParagraph;
}

bool IsSeparator(char16_t c) { return c == u' ' || c == u'\t' || c == kNoBreakSpace; }

/// Whether a run that follows a complete label starts with the space or tab that separates the
/// label from the text: the separator belongs to the label, and the body starts at the text.
bool StartsWithSeparator(const CParagraph& item, const std::optional<std::u16string>& runText) {
  const ListItemState& state = item.ListItem();
  return state.bodyParagraph == nullptr && state.labelParagraph != nullptr && runText && !runText->empty() &&
         IsSeparator(runText->front());
}

/// Routes the separator to the label; a run that goes on into the text is split first.
void RouteSeparator(PageTagRecord& record, CParagraph*& element, const std::u16string& runText) {
  if (!std::all_of(runText.begin(), runText.end(), IsSeparator)) record.m_runsChanged = true;
  element = &LabelParagraphOf(*element);
}

}  // namespace

void RouteListItemRun(PageTagRecord& record, CParagraph*& element,
                      const std::optional<std::u16string>& runText) {
  CParagraph& item = *element;
  ListItemState& state = item.EditListItem();
  // A label of no characters is done before it starts.
  if (state.labelCharacters == 0) state.labelComplete = 1;
  if (state.labelComplete != 0) {
    if (StartsWithSeparator(item, runText)) return RouteSeparator(record, element, *runText);
    element = &BodyParagraphOf(item);
    return;
  }
  if (!runText) return;
  uint64_t taken = std::max<uint64_t>(runText->size(), 1);
  if (taken > state.labelCharacters) {
    record.m_runsChanged = true;
    taken = 1;
  }
  state.labelCharacters -= taken;
  CParagraph& label = LabelParagraphOf(item);
  if (!runText->empty() && runText->front() == u' ' && taken == 1 && state.listType != kListKindCountingSpace)
    ++state.labelCharacters;
  if (state.labelCharacters == 0) state.labelComplete = 1;
  element = &label;
}

}  // namespace vlmx
