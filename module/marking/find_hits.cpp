#include "module/marking/find_hits.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/marking_progress.h"
#include "module/marking/marking_settings.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The previous hit before the first one: far enough back that any hit moves past it.
constexpr int32_t kNoPreviousHit = -3;

int32_t ParagraphsBetween(const DocPrepContext& context, int32_t start, int32_t end) {
  return word::Document(context.document).Range(start, end).Paragraphs().Count();
}

/// Whether a hit at `start` has moved on from the previous one; a Find that wraps back or
/// stays put ends the pass.
bool AdvancedPast(int32_t start, int32_t previous, bool previousWasOneChar) {
  return previousWasOneChar ? start >= previous + 1 : start > previous + 2;
}

}  // namespace

int32_t ParagraphIndexAt(DocPrepContext& context, int32_t position, bool atParagraphStart) {
  return SwallowOr(ErrorKinds::Any, "ParagraphIndexAt", -1, [&] {
    int32_t index = 0;
    if (context.cachedParagraphPosition >= 0 && context.cachedParagraphPosition <= position)
      index = context.cachedParagraphCount +
              ParagraphsBetween(context, context.cachedParagraphPosition, position) -
              (atParagraphStart ? 0 : 1);
    else
      index = ParagraphsBetween(context, 0, position) - 1;
    context.cachedParagraphCount = index;
    context.cachedParagraphPosition = position;
    return index;
  });
}

void RecordFindHits(DocPrepContext& context, const word::Selection& selection) {
  const word::Application application(marking::Request().wordApp);
  application.SetScreenUpdating(false);
  int32_t previous = kNoPreviousHit;
  bool oneChar = false;
  while (selection.Find().Execute()) {
    const int32_t start = selection.Range().Start();
    if (!AdvancedPast(start, previous, oneChar)) break;
    previous = start;
    const int32_t end = selection.End();
    oneChar = end == start + 1;
    context.findHits.push_back(ParagraphIndexAt(context, (start + end) / 2, oneChar));
    selection.MoveDown(word::WdUnits::Paragraph, 1);
    if (marking::PollCancel(marking::Request())) break;
  }
  application.SetScreenUpdating(true);
}

}  // namespace vlmx
