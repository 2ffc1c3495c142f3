// Run properties read once for every run whose formatting element is written the same way.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "standins/document/model/character_properties.h"

namespace standins::document {

/// The properties of `w:rPr` elements, one object for all elements that are equal: the same
/// children, attributes and values in the same order. Runs only ever replace their properties,
/// never change them in place, so sharing one object changes no run's answers; and since the
/// elements are equal, the one kept as `source` writes back what each run read.
class SharedRunProperties {
 public:
  /// The properties that `rPr` sets.
  std::shared_ptr<const CharacterProperties> Of(const pugi::xml_node& rPr);

 private:
  using Entry = std::pair<pugi::xml_node, std::shared_ptr<const CharacterProperties>>;

  std::unordered_map<size_t, std::vector<Entry>> read_;
};

/// A hash of an element's names, attributes and text, all the way down.
size_t HashOfElement(const pugi::xml_node& node);
/// Whether two elements have the same names, attributes and text, all the way down.
bool SameElement(const pugi::xml_node& a, const pugi::xml_node& b);

}  // namespace standins::document
