/*
 * Picks the first mc:Choice whose required prefixes all appear in a fixed list, and otherwise the
 * mc:Fallback.
 */
#include "standins/document/read/alternate_content.h"

#include <array>
#include <sstream>
#include <string>
#include <string_view>

namespace standins::document {
namespace {

constexpr std::array<std::string_view, 7> kUnderstood{"wps", "wpg", "wpc", "wp14", "w14", "a14", "v"};

bool Understood(std::string_view required) {
  std::istringstream words{std::string(required)};
  std::string prefix;
  bool any = false;
  while (words >> prefix) {
    any = true;
    bool known = false;
    for (std::string_view understood : kUnderstood) known = known || prefix == understood;
    // One unknown prefix rules the choice out: "wps w14" passes, "wps other" does not.
    if (!known) return false;
  }
  // A missing or blank Requires names nothing and so does not count as understood.
  return any;
}

}  // namespace

pugi::xml_node ChosenBranch(const pugi::xml_node& alternateContent) {
  for (const pugi::xml_node& choice : alternateContent.children("mc:Choice")) {
    if (Understood(choice.attribute("Requires").value())) return choice;
  }
  return alternateContent.child("mc:Fallback");
}

}  // namespace standins::document
