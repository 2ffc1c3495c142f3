/*
 * Keeps each attached anchor registered in its paragraph's list, which is how the paragraph can
 * reach and move it during edits. Attach and Detach keep that list and the anchor's own pointer in
 * step.
 */
#include "standins/document/model/anchor.h"

#include <algorithm>

#include "standins/document/model/paragraph.h"
#include "standins/document/model/story.h"

namespace standins::document {

Anchor::Anchor(Story& story, int32_t position, Gravity gravity) : story_(&story), gravity_(gravity) {
  MoveTo(position);
}

// The list holds addresses, so a copy must register itself instead of copying the members alone.
Anchor::Anchor(const Anchor& other) : story_(other.story_), gravity_(other.gravity_) {
  if (other.paragraph_) Attach(other.paragraph_, other.offset_);
}

Anchor& Anchor::operator=(const Anchor& other) {
  if (this == &other) return *this;
  Detach();
  story_ = other.story_;
  gravity_ = other.gravity_;
  if (other.paragraph_) Attach(other.paragraph_, other.offset_);
  return *this;
}

Anchor::~Anchor() { Detach(); }

int32_t Anchor::Position() const {
  if (!story_ || !paragraph_) return -1;
  return story_->StartOf(*paragraph_) + offset_;
}

void Anchor::MoveTo(int32_t position) {
  if (!story_) return;
  const int32_t clamped = std::clamp(position, 0, std::max(0, story_->Length()));
  const Location location = story_->Locate(clamped);
  // Detaching comes after the lookup and before attaching, so an anchor is never listed twice. The
  // story pointer survives it.
  Detach();
  if (location.paragraph) Attach(location.paragraph, location.offset);
}

void Anchor::Attach(Paragraph* paragraph, int32_t offset) {
  paragraph_ = paragraph;
  offset_ = offset;
  paragraph->anchors_.push_back(this);
}

void Anchor::Detach() {
  if (!paragraph_) return;
  auto& list = paragraph_->anchors_;
  // The last entry fills the gap, so the order of the list is not kept.
  if (const auto found = std::find(list.begin(), list.end(), this); found != list.end()) {
    *found = list.back();
    list.pop_back();
  }
  paragraph_ = nullptr;
}

}  // namespace standins::document
