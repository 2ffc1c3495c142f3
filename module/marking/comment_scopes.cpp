/*
 * Walks the document's comments in order and types a marker at the start of each target and, where
 * allowed, at its end. Both ends go through the window's Selection, so the target is selected
 * afresh before each marker.
 */
#include "module/marking/comment_scopes.h"

#include "module/marking/doc_prep_context.h"
#include "module/marking/marker_runs.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "module/tagging/marker_constants.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The text the markers bracket: the first paragraph whole when the scope spans several.
word::Range MarkedTarget(const word::Comment& comment) {
  const word::Range scope = comment.Scope();
  const word::Paragraphs paragraphs = scope.Paragraphs();
  return paragraphs.Count() > 1 ? paragraphs.Item(1).Range() : scope;
}

/// Selects the target and types a comment marker at one of its ends.
void MarkTargetEnd(DocPrepContext& context, const word::Comment& comment, const word::Selection& selection,
                   word::WdCollapseDirection end) {
  // The target is taken from the comment again because the opening marker has shifted the text
  // since it was first selected.
  MarkedTarget(comment).Select();
  selection.Collapse(end);
  InsertMarkerText(context, selection, marker_code::Comment, kMarkerAutomaticColor);
}

bool EndsWithParagraphMark(const word::Selection& selection) {
  return selection.Range().Characters().Last().Text() == std::u16string(1, kParagraphMark);
}

}  // namespace

void MarkCommentScopes(DocPrepContext& context) {
  const word::Document document(context.document);
  const word::Comments comments = document.Comments();
  for (int32_t i = 1, n = comments.Count(); i <= n; ++i) {
    const word::Comment comment = comments.Item(i);
    MarkedTarget(comment).Select();
    const word::Selection selection = document.ActiveWindow().Selection();
    // Must be read before the collapse, while the Selection still covers the whole target.
    const bool closedByParagraphMark = EndsWithParagraphMark(selection);
    selection.Collapse(word::WdCollapseDirection::Start);
    InsertMarkerText(context, selection, marker_code::Comment, kMarkerAutomaticColor);
    // The position after a paragraph mark already lies in the next paragraph, so a closing marker
    // there would stand outside the target.
    if (closedByParagraphMark) continue;
    MarkTargetEnd(context, comment, selection, word::WdCollapseDirection::End);
    if (marking::PollCancel(marking::Request())) return;
  }
}

}  // namespace vlmx
