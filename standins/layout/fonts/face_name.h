// Face names that carry their style after a comma ("Calibri,Italic", "Arial,BoldItalic"), as
// files converted from other formats name fonts.
#pragma once

#include <string>
#include <string_view>

namespace standins::layout {

/// A family with the styles that its face name asks for.
struct FaceName {
  std::u16string family;
  bool bold = false;
  bool italic = false;
};

/// Splits "Family,Style" into the family and its style; any other name is the family itself.
FaceName SplitFaceName(std::u16string_view name);

}  // namespace standins::layout
