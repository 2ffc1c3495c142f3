/*
 * Finds the framed paragraphs of a stretch of a story and lets a script count them, fetch their
 * text ranges or delete them. NewFrames gathers the list once, Frames hands out its entries, and a
 * Frame remembers a story position from which it looks up its paragraph on each use.
 */
#include "standins/word/shapes/frames.h"

#include <algorithm>

#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"
#include "standins/word/core/errors.h"
#include "standins/word/core/word_table.h"
#include "standins/word/range/range.h"
#include "standins/word/shapes/shape_removal.h"

namespace standins::word {
namespace {

/// A drop cap is a frame too: Word keeps the dropped letter in a frame paragraph of its own.
bool IsFramed(const document::Paragraph& paragraph) { return paragraph.properties.frame.has_value(); }

}  // namespace

Frames::Frames(std::shared_ptr<DocumentState> document, std::vector<document::Paragraph*> frames)
    : DocumentBound(std::move(document)), frames_(std::move(frames)) {}

const com::MemberTable& Frames::Members() {
  using M = com::Member<Frames>;
  static const com::MemberTable table(u"Frames", EitherWay({
                                                     M::Get(u"Count", &Frames::Count),
                                                     M::Method(u"Item", com::DISPID_VALUE, &Frames::Item),
                                                 }));
  return table;
}

int32_t Frames::Count() { return (State(), static_cast<int32_t>(frames_.size())); }

com::Ptr<com::IDispatch> Frames::Item(int32_t index) {
  // Indexes are 1-based: with three frames, 1 to 3 pass and Item(3) reads element 2, while 0 and 4
  // fail.
  if (index < 1 || index > Count()) NoSuchMember("no such frame");
  return com::Make<Frame>(Shared(), *frames_[static_cast<size_t>(index - 1)]);
}

// The paragraph must belong to a story. `start_` is built from `story_`, so the class has to
// declare `story_` first.
Frame::Frame(std::shared_ptr<DocumentState> document, document::Paragraph& paragraph)
    : DocumentBound(std::move(document)),
      story_(*paragraph.GetStory()),
      start_(story_, story_.StartOf(paragraph), document::Gravity::Before) {}

const com::MemberTable& Frame::Members() {
  using M = com::Member<Frame>;
  static const com::MemberTable table(u"Frame", EitherWay({
                                                    M::Get(u"Range", &Frame::Range),
                                                    M::Method(u"Delete", &Frame::Delete),
                                                }));
  return table;
}

document::Paragraph& Frame::Framed() {
  Model();
  // Range and Delete both come through here, so neither acts on a paragraph that has lost its
  // frame.
  document::Paragraph* paragraph = story_.Locate(start_.Position()).paragraph;
  if (paragraph == nullptr || !IsFramed(*paragraph)) Fail(kObjectDeleted, "the frame was deleted");
  return *paragraph;
}

com::Ptr<com::IDispatch> Frame::Range() {
  const document::Paragraph& paragraph = Framed();
  const int32_t start = story_.StartOf(paragraph);
  return NewRange(Shared(), story_, start, start + paragraph.Length());
}

void Frame::Delete() { RemoveFrameUndoably(State(), Framed()); }

com::Ptr<com::IDispatch> NewFrames(const std::shared_ptr<DocumentState>& document, document::Story& story,
                                   int32_t start, int32_t end) {
  std::vector<document::Paragraph*> frames;
  if (story.ParagraphCount() > 0) {
    for (document::Paragraph* paragraph = story.Locate(start).paragraph; paragraph != nullptr;
         paragraph = story.Next(*paragraph)) {
      // The first paragraph may begin before `start`, as it is the one containing it. The maximum
      // serves an empty stretch: for [7, 7) the limit is 8, so the paragraph around 7 is still
      // examined.
      if (story.StartOf(*paragraph) >= std::max(end, start + 1)) break;
      if (IsFramed(*paragraph)) frames.push_back(paragraph);
    }
  }
  return com::Make<Frames>(document, std::move(frames));
}

}  // namespace standins::word
