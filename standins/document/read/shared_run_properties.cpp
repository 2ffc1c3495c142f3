/*
 * Parses each distinct run formatting element once and hands out the same immutable object for
 * equal ones. Of picks a bucket by HashOfElement, confirms the match with SameElement, and parses
 * when nothing in the bucket is equal.
 */
#include "standins/document/read/shared_run_properties.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "standins/document/read/properties_reader.h"

namespace standins::document {
namespace {

// The result depends on the order of the mixed values, which suits a comparison that is
// order-sensitive too.
void Mix(size_t& seed, size_t value) { seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2); }

void Mix(size_t& seed, std::string_view text) { Mix(seed, std::hash<std::string_view>{}(text)); }

bool SameAttributes(const pugi::xml_node& a, const pugi::xml_node& b) {
  pugi::xml_attribute left = a.first_attribute();
  pugi::xml_attribute right = b.first_attribute();
  for (; left && right; left = left.next_attribute(), right = right.next_attribute()) {
    if (std::strcmp(left.name(), right.name()) != 0 || std::strcmp(left.value(), right.value()) != 0)
      return false;
  }
  return !left && !right;
}

}  // namespace

// Must cover nothing that SameElement ignores, or equal elements could land in different buckets
// and be parsed twice.
size_t HashOfElement(const pugi::xml_node& node) {
  size_t seed = static_cast<size_t>(node.type());
  Mix(seed, node.name());
  Mix(seed, node.value());
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    Mix(seed, attribute.name());
    Mix(seed, attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) Mix(seed, HashOfElement(child));
  return seed;
}

bool SameElement(const pugi::xml_node& a, const pugi::xml_node& b) {
  if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 ||
      std::strcmp(a.value(), b.value()) != 0 || !SameAttributes(a, b)) {
    return false;
  }
  pugi::xml_node left = a.first_child();
  pugi::xml_node right = b.first_child();
  for (; left && right; left = left.next_sibling(), right = right.next_sibling()) {
    // Recursion follows the nesting depth of the element.
    if (!SameElement(left, right)) return false;
  }
  return !left && !right;
}

std::shared_ptr<const CharacterProperties> SharedRunProperties::Of(const pugi::xml_node& rPr) {
  std::vector<Entry>& equal = read_[HashOfElement(rPr)];
  for (const Entry& entry : equal) {
    // Different elements can share a hash, so the full comparison decides.
    if (SameElement(entry.first, rPr)) return entry.second;
  }
  auto properties = std::make_shared<const CharacterProperties>(ReadCharacterProperties(rPr));
  // The entry holds a node handle, not a copy, so the XML tree must outlive later lookups.
  equal.emplace_back(rPr, properties);
  return properties;
}

}  // namespace standins::document
