// Frames and Frame: paragraphs set in a text frame, drop caps among them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/com/dispatch_object.h"
#include "standins/document/model/anchor.h"
#include "standins/word/core/document_bound.h"

namespace standins::document {
class Paragraph;
class Story;
}  // namespace standins::document

namespace standins::word {

/// The frames of a span, in order.
class Frames : public com::DispatchObject<Frames>, public DocumentBound {
 public:
  Frames(std::shared_ptr<DocumentState> document, std::vector<document::Paragraph*> frames);
  static const com::MemberTable& Members();
  int32_t Count();
  com::Ptr<com::IDispatch> Item(int32_t index);

 private:
  std::vector<document::Paragraph*> frames_;
};

/// One frame: the paragraph it holds, found again by its start.
class Frame : public com::DispatchObject<Frame>, public DocumentBound {
 public:
  Frame(std::shared_ptr<DocumentState> document, document::Paragraph& paragraph);
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> Range();
  /// Takes the paragraph out of the frame (its text stays), as one undo step.
  void Delete();

 private:
  document::Paragraph& Framed();

  document::Story& story_;
  document::Anchor start_;
};

/// The framed paragraphs of [start, end) of a story.
com::Ptr<com::IDispatch> NewFrames(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end);

}  // namespace standins::word
