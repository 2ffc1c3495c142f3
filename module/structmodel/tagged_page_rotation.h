// The rotation of the page that the page tagging is working on, for the link rectangles.
#pragma once

#include <cstdint>

namespace vlmx {

/// The rotation value of the page being tagged; 0 outside the page tagging.
int16_t CurrentTaggedPageRotation();

/// Makes a page's rotation the current one for its lifetime and puts the previous one back.
class TaggedPageRotation {
 public:
  explicit TaggedPageRotation(int16_t rotation);
  ~TaggedPageRotation();
  TaggedPageRotation(const TaggedPageRotation&) = delete;
  TaggedPageRotation& operator=(const TaggedPageRotation&) = delete;

 private:
  int16_t previous_;
};

}  // namespace vlmx
