// Words: the words of a span as Word counts them, each a Range.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Story;
}

namespace standins::word {

/// The words of [start, end) of a story. A word keeps the spaces that follow it; a punctuation
/// mark and a paragraph mark are words of their own.
class Words : public com::DispatchObject<Words>, public DocumentBound {
 public:
  Words(std::shared_ptr<DocumentState> document, document::Story& story, int32_t start, int32_t end);
  static const com::MemberTable& Members();

  int32_t Count();
  com::Ptr<com::IDispatch> First();
  com::Ptr<com::IDispatch> Last();
  /// Word `index`, from 1.
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  /// The positions where words start, and the end; found when first asked for.
  const std::vector<int32_t>& Bounds();

  document::Story& story_;
  int32_t start_, end_;
  std::vector<int32_t> bounds_;
};

/// Where the words of `text` start, as offsets into it, followed by its length.
std::vector<int32_t> WordBounds(const std::u16string& text);

}  // namespace standins::word
