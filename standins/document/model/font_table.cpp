/*
 * Keeps font declarations under a folded copy of the family name and folds again on lookup, so
 * both sides meet on one key; a later declaration of the same name replaces the earlier one.
 */
#include "standins/document/model/font_table.h"

namespace standins::document {
namespace {

std::u16string Folded(std::u16string_view name) {
  std::u16string folded(name);
  for (char16_t& unit : folded) {
    // Only A to Z change: "SERIF" meets "Serif", but names that differ in the case of an accented
    // letter stay distinct.
    if (unit >= u'A' && unit <= u'Z') unit = static_cast<char16_t>(unit + (u'a' - u'A'));
  }
  return folded;
}

}  // namespace

void FontTable::Declare(std::u16string_view name, FontDeclaration declaration) {
  fonts_.insert_or_assign(Folded(name), std::move(declaration));
}

std::optional<FontDeclaration> FontTable::Find(std::u16string_view name) const {
  const auto found = fonts_.find(Folded(name));
  if (found == fonts_.end()) return std::nullopt;
  return found->second;
}

}  // namespace standins::document
