#include "standins/word/document/revisions.h"

#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/span_object.h"

namespace standins::word {

const com::MemberTable& Revisions::Members() {
  using M = com::Member<Revisions>;
  static const com::MemberTable table(u"Revisions", EitherWay({M::Get(u"Count", &Revisions::Count)}));
  return table;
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

com::Ptr<com::IDispatch> SpanObject::Revisions() { return com::Make<class Revisions>(); }

com::Ptr<com::IDispatch> SpanObject::TextRetrievalMode() { return com::Make<class TextRetrievalMode>(); }

void TextRetrievalMode::SetIncludeHiddenText(bool include) {
  if (!include) Fail(kCommandFailed, "a range's text here always includes its hidden text");
}

}  // namespace standins::word
