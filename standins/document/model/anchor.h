// A position that follows edits of its story.
#pragma once

#include <cstdint>

namespace standins::document {

class Paragraph;
class Story;

/// Which way an anchor goes when text is inserted exactly at it.
enum class Gravity : uint8_t {
  Before,  ///< stays before the inserted text (a range's end)
  After,   ///< moves after the inserted text (a range's start: typed text lies outside)
};

/// A live text position: it is held relative to its paragraph, so edits elsewhere cost it nothing
/// and edits in its paragraph move it. Deleting the paragraph moves it to where the deletion was.
class Anchor {
 public:
  Anchor(Story& story, int32_t position, Gravity gravity);
  Anchor(const Anchor& other);
  Anchor& operator=(const Anchor& other);
  ~Anchor();

  /// The position now; -1 once the story is gone.
  int32_t Position() const;
  /// Moves the anchor to `position` (clamped to the story).
  void MoveTo(int32_t position);
  /// The story, or null once it is gone.
  Story* GetStory() const { return story_; }
  Gravity GetGravity() const { return gravity_; }

 private:
  friend class Paragraph;
  friend class Story;
  void Attach(Paragraph* paragraph, int32_t offset);
  void Detach();

  Story* story_ = nullptr;
  Paragraph* paragraph_ = nullptr;
  int32_t offset_ = 0;
  Gravity gravity_ = Gravity::Before;
};

}  // namespace standins::document
