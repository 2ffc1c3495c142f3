/*
 * Answers for tracked changes from one number per story, acceptedRevisions, which Count reads,
 * AcceptAll clears and RejectAll tests through Count. Since the number lives in the story, every
 * Revisions object on that story sees it cleared at once. Subdocuments and TextRetrievalMode touch
 * no document at all.
 */
#include "standins/word/document/revisions.h"

#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/span_object.h"

namespace standins::word {

const com::MemberTable& Revisions::Members() {
  using M = com::Member<Revisions>;
  static const com::MemberTable table(
      u"Revisions",
      EitherWay({M::Get(u"Count", &Revisions::Count), M::Method(u"AcceptAll", &Revisions::AcceptAll),
                 M::Method(u"RejectAll", &Revisions::RejectAll)}));
  return table;
}

Revisions::Revisions(std::shared_ptr<DocumentState> document, document::Story& story, bool wholeStory)
    : DocumentBound(std::move(document)), story_(story), wholeStory_(wholeStory) {}

int32_t Revisions::Count() {
  State();
  // Tested before wholeStory_, so part of a story without changes still gives 0 instead of
  // failing.
  if (story_.acceptedRevisions == 0) return 0;
  if (!wholeStory_) Fail(kCommandFailed, "the tracked changes of part of a story have no places here");
  return story_.acceptedRevisions;
}

void Revisions::AcceptAll() {
  State();
  story_.acceptedRevisions = 0;
}

void Revisions::RejectAll() {
  // With nothing to reject this succeeds; for part of a story with changes, Count itself throws
  // first.
  if (Count() > 0) Fail(kCommandFailed, "the text that tracked changes replaced was not kept");
}

const com::MemberTable& Subdocuments::Members() {
  using M = com::Member<Subdocuments>;
  using S = Subdocuments;
  static const com::MemberTable table(u"Subdocuments",
                                      EitherWay({
                                          M::Get(u"Count", &S::Count),
                                          M::Property(u"Expanded", &S::Expanded, &S::SetExpanded),
                                          M::Method(u"Delete", &S::Delete),
                                      }));
  return table;
}

const com::MemberTable& TextRetrievalMode::Members() {
  using M = com::Member<TextRetrievalMode>;
  using T = TextRetrievalMode;
  static const com::MemberTable table(
      u"TextRetrievalMode",
      EitherWay({M::Property(u"IncludeHiddenText", &T::IncludeHiddenText, &T::SetIncludeHiddenText)}));
  return table;
}

com::Ptr<com::IDispatch> SpanObject::Revisions() {
  const Span& span = Target();
  // The end may leave out the story's last position: with a length of 100, spans 0 to 99 and 0 to
  // 100 are whole, 0 to 98 is not.
  const bool wholeStory = span.Start() == 0 && span.End() >= span.Story().Length() - 1;
  // The keyword class is needed, as the member function of the same name hides the type here.
  return com::Make<class Revisions>(Shared(), span.Story(), wholeStory);
}

com::Ptr<com::IDispatch> SpanObject::TextRetrievalMode() { return com::Make<class TextRetrievalMode>(); }

void TextRetrievalMode::SetIncludeHiddenText(bool include) {
  if (!include) Fail(kCommandFailed, "a range's text here always includes its hidden text");
}

}  // namespace standins::word
