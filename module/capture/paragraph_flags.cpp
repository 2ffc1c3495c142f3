/*
 * Stores bits as the length of a paragraph's ID and finds the paragraphs that get them. The
 * outline pass sets up a formatted search at the start of the main story, FlagOutlineHits repeats
 * it and marks each hit's paragraph through MarkParagraphId, and comment scopes are then marked
 * through the same function if the option is on.
 */
#include "module/capture/paragraph_flags.h"

#include <algorithm>

#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "platform/addin/strings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The add-in's status text while the outline text is searched.
constexpr int32_t kOutlineSearchStatus = addin::strings::TaggingStatus;

// The three flags are even, so a sum of them is even too, and an odd length cannot be a set of
// flags.
bool IsFlagRun(std::u16string_view id) {
  return !id.empty() && id.size() % 2 == 0 &&
         std::all_of(id.begin(), id.end(), [](char16_t c) { return c == u's'; });
}

std::u16string FlagRun(size_t flag) { return std::u16string(flag, u's'); }

/// The selection of the document's active window at the start of the main story.
word::Selection SelectionAtMainStoryStart(const word::Document& document) {
  const word::Selection selection = document.ActiveWindow().Selection();
  selection.HomeKey(word::WdUnits::Story);
  return selection;
}

void FlagCommentScopes(DocPrepContext& context, const word::Document& document) {
  const word::Comments comments = document.Comments();
  for (int32_t c = 1, n = comments.Count(); c <= n; ++c)
    MarkParagraphId(context, comments.Item(c).Scope().Paragraphs().Item(1), paragraph_flag::CommentScope);
}

}  // namespace

bool HasParagraphFlag(std::u16string_view id, size_t flag) { return (id.size() & flag) != 0; }

bool MarkParagraphId(DocPrepContext& /*context*/, const word::Paragraph& paragraph, size_t flag) {
  const std::u16string id = paragraph.ID();
  if (!IsFlagRun(id)) {
    paragraph.SetID(FlagRun(flag));
    return true;
  }
  // Without this test a repeated flag would turn into another one: 64 added to 64 gives 128, the
  // length of CharStyle. With the bit clear, adding the lengths sets just that bit, as 64 + 256 =
  // 320 carries both.
  if (HasParagraphFlag(id, flag)) return false;
  paragraph.SetID(id + FlagRun(flag));
  return true;
}

void MarkOutlineTextParagraphs(DocPrepContext& context) {
  const word::Document document(context.document);
  const word::Selection selection = SelectionAtMainStoryStart(document);
  const word::Find find = selection.Find();
  find.ClearFormatting();
  find.Font().SetOutline(word::kTrue);
  FlagOutlineHits(context, selection, paragraph_flag::OutlineText);
  find.ClearFormatting();
  if (marking::InlineStructureOption(marking::Request())) FlagCommentScopes(context, document);
}

void FlagOutlineHits(DocPrepContext& context, const word::Selection& selection, size_t flag) {
  const CConversionContext& request = marking::Request();
  const std::u16string status = marking::AddinText(request, kOutlineSearchStatus);
  bool stepped = false;
  bool steppedTwice = false;
  while (true) {
    marking::ShowStatusText(request, status);
    if (!selection.Find().Execute()) return;
    // The paragraph is taken before the collapse, because the end of a hit can already lie in the
    // next paragraph.
    const word::Paragraph paragraph = selection.Range().Paragraphs().Item(1);
    selection.Collapse(word::WdCollapseDirection::End);
    // A newly flagged paragraph clears both steps. Three hits in a row in flagged paragraphs end
    // the search, so the loop cannot circle among them.
    if (MarkParagraphId(context, paragraph, flag)) {
      stepped = steppedTwice = false;
      continue;
    }
    if (steppedTwice) return;
    if (!stepped) {
      selection.Move(word::WdUnits::Paragraph, 1);
      stepped = true;
    } else {
      selection.Move(word::WdUnits::Character, 1);
      steppedTwice = true;
    }
  }
}

}  // namespace vlmx
