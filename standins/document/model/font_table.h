// The font table: what the document says of each family it uses, so that a family that is not
// installed can be drawn by one of its own kind.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace standins::document {

/// One w:font of the font table.
struct FontDeclaration {
  std::string family;       ///< w:family: "roman", "swiss", "modern", "script", "decorative" or "auto".
  std::string panose;       ///< w:panose1: ten bytes as twenty hexadecimal digits; empty when absent.
  bool fixedPitch = false;  ///< w:pitch is "fixed".
};

/// The declarations by family name; a name is matched without regard to case.
class FontTable {
 public:
  void Declare(std::u16string_view name, FontDeclaration declaration);
  /// The declaration of `name`, if the table has one.
  std::optional<FontDeclaration> Find(std::u16string_view name) const;

 private:
  std::map<std::u16string, FontDeclaration> fonts_;
};

}  // namespace standins::document
