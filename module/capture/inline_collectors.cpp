/*
 * Turns flagged paragraphs into child elements by driving Word's own selection. Each public
 * collector returns at once when the ID lacks its flag; the two run collectors then put the
 * selection at the paragraph's start and repeat a formatted search until a hit leaves the
 * paragraph or stops advancing. Comments are counted in the paragraph's range or, failing that,
 * matched by paragraph number. The selection is shared state that these steps move and do not
 * restore, so each search has to place it first.
 */
#include "module/capture/inline_collectors.h"

#include <string>

#include "module/capture/paragraph_flags.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/comment_span.h"
#include "module/structmodel/paragraph.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

word::Selection ActiveSelection(const DocPrepContext& context) {
  return word::Document(context.document).ActiveWindow().Selection();
}

/// Selects the paragraph and collapses the selection to its start, ready for a search.
word::Selection SelectParagraphStart(const DocPrepContext& context, const word::Paragraph& paragraph) {
  paragraph.Range().Select();
  const word::Selection selection = ActiveSelection(context);
  selection.Collapse(word::WdCollapseDirection::Start);
  return selection;
}

/// Whether the find style was accepted; Word refuses a style it no longer knows.
bool SetFindStyle(const word::Find& find, const std::u16string& name) {
  return Swallow(ErrorKinds::Com, "CollectParagraphCharStyles", [&] { find.SetStyle(name); });
}

// Expects the style already set on the selection's search and the selection at the paragraph's
// start. For a paragraph at 100 to 150 with hits at 110 and 130, two children are added, and a
// next hit at 170 ends the loop.
void CollectStyleHits(CParagraph& element, const word::Selection& selection, const std::u16string& name,
                      int32_t start, int32_t end) {
  int32_t prev = -1;
  while (selection.Find().Execute()) {
    const int32_t hit = selection.Range().Start();
    // A search can run on past the paragraph or come back to earlier text; without the test on
    // prev the same run could be found for ever.
    if (hit > end || hit < start || hit <= prev) return;
    selection.Collapse(word::WdCollapseDirection::End);
    element.AddCharStyle(name);
    prev = hit;
  }
}

/// The 0-based document paragraph number of the paragraph where the comment's scope begins.
int32_t ScopeParagraphNumber(const DocPrepContext& context, const word::Comment& comment) {
  comment.Scope().Select();
  const int32_t start = ActiveSelection(context).Paragraphs().Item(1).Range().Start();
  // The range must reach one character into the paragraph to count it: for a third paragraph
  // starting at 40, Range(0, 41) covers three paragraphs and the result is 2.
  return word::Document(context.document).Range(0, start + 1).Paragraphs().Count() - 1;
}

void AttachScopedComments(DocPrepContext& context, CParagraph& element) {
  const word::Comments comments = word::Document(context.document).Comments();
  for (int32_t c = 1, n = comments.Count(); c <= n; ++c)
    if (ScopeParagraphNumber(context, comments.Item(c)) == element.m_storyParagraphNumber)
      element.AddComment();
}

}  // namespace

void CollectParagraphOutlineRuns(DocPrepContext& context, CParagraph& element,
                                 const word::Paragraph& paragraph, const CElementTable& /*table*/,
                                 std::u16string_view id) {
  if (!HasParagraphFlag(id, paragraph_flag::OutlineText)) return;
  const word::Selection selection = SelectParagraphStart(context, paragraph);
  const word::Find find = selection.Find();
  find.ClearFormatting();
  find.Font().SetOutline(word::kTrue);
  const word::Range range = paragraph.Range();
  const int32_t start = range.Start();
  const int32_t end = range.End();
  int32_t prev = -1;
  while (find.Execute()) {
    const int32_t hit = selection.Range().Start();
    if (hit <= prev || hit < start || hit > end) return;
    // The text is read before the collapse, after which the run is no longer selected.
    element.AddOutline(selection.Text());
    selection.Collapse(word::WdCollapseDirection::End);
    prev = hit;
  }
}

void CollectParagraphCharStyles(DocPrepContext& context, CParagraph& element,
                                const word::Paragraph& paragraph, const CElementTable& /*table*/,
                                std::u16string_view id) {
  if (!HasParagraphFlag(id, paragraph_flag::CharStyle)) return;
  for (const std::u16string& name : context.styleNames) {
    const word::Range range = paragraph.Range();
    const int32_t start = range.Start();
    const int32_t end = range.End();
    // The search for the style before has moved the selection, so each style starts again from the
    // paragraph's start.
    const word::Selection selection = SelectParagraphStart(context, paragraph);
    const word::Find find = selection.Find();
    find.ClearFormatting();
    if (!SetFindStyle(find, name)) continue;
    CollectStyleHits(element, selection, name, start, end);
  }
}

void AttachParagraphComments(DocPrepContext& context, CParagraph& element, const word::Paragraph& paragraph,
                             const CElementTable& /*table*/, std::u16string_view id) {
  if (!HasParagraphFlag(id, paragraph_flag::CommentScope)) return;
  const int32_t n = paragraph.Range().Comments().Count();
  if (n == 0) return AttachScopedComments(context, element);
  for (int32_t c = 1; c <= n; ++c) element.AddComment();
}

}  // namespace vlmx
