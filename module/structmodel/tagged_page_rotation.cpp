#include "module/structmodel/tagged_page_rotation.h"

namespace vlmx {

namespace {
// Pages are tagged on Word's thread only, one at a time.
int16_t g_taggedPageRotation = 0;
}  // namespace

int16_t CurrentTaggedPageRotation() { return g_taggedPageRotation; }

TaggedPageRotation::TaggedPageRotation(int16_t rotation) : previous_(g_taggedPageRotation) {
  g_taggedPageRotation = rotation;
}

TaggedPageRotation::~TaggedPageRotation() { g_taggedPageRotation = previous_; }

}  // namespace vlmx
