// Tab stops of a paragraph.
#pragma once

#include <cstdint>

namespace standins::layout {

/// How text aligns on a tab stop.
enum class TabAlignment : uint8_t { Left, Center, Right, Decimal, Bar };

/// What fills the space up to a tab stop.
enum class TabLeader : uint8_t { None, Dot, Hyphen, Underscore, MiddleDot, Heavy };

/// A tab stop, measured from the start edge of the text column.
struct TabStop {
  double position = 0;  ///< Points.
  TabAlignment alignment = TabAlignment::Left;
  TabLeader leader = TabLeader::None;

  bool operator==(const TabStop&) const = default;
};

/// The character that a leader repeats; 0 for none.
char16_t LeaderCharacter(TabLeader leader);

}  // namespace standins::layout
