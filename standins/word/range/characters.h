// Characters: the characters of a span, each a Range of one position.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Story;
}

namespace standins::word {

class Span;

/// The characters of [start, end) of a story.
class Characters : public com::DispatchObject<Characters>, public DocumentBound {
 public:
  Characters(std::shared_ptr<DocumentState> document, document::Story& story, int32_t start, int32_t end);
  static const com::MemberTable& Members();

  int32_t Count();
  com::Ptr<com::IDispatch> First();
  com::Ptr<com::IDispatch> Last();
  /// Character `index`, from 1.
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  document::Story& story_;
  int32_t start_, end_;
};

/// The characters of a span; a collapsed one has the character after it.
com::Ptr<com::IDispatch> NewCharacters(const std::shared_ptr<DocumentState>& document, const Span& span);

}  // namespace standins::word
