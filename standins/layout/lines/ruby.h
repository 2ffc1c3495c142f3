// Ruby: a small reading set over its base text. The reading and the base are neighbouring items
// of one paragraph; the reading takes no room of its own in the line and is drawn over the base.
#pragma once

#include <cstdint>

namespace standins::layout {

/// Which part of a ruby an item is.
enum class RubyPart : uint8_t { None, Reading, Base };

/// How a reading stands over its base, as w:rubyAlign (and an EQ field's \* jcN) orders them.
enum class RubyAlign : uint8_t { Center, DistributeLetter, DistributeSpace, Left, Right, RightVertical };

/// An item's place in a ruby.
struct RubyMember {
  int32_t group = -1;  ///< The paragraph's number for the ruby; -1 outside any.
  RubyPart part = RubyPart::None;
  RubyAlign align = RubyAlign::Center;

  bool operator==(const RubyMember&) const = default;
  bool InRuby() const { return part != RubyPart::None; }
};

}  // namespace standins::layout
