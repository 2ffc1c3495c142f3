// The elements of a large part that the model points at, copied out so that the part's full tree can go.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "standins/document/model/raw_xml.h"

namespace standins::document {

/// What the model keeps of one part's tree: its root with every child as it was but the body, which
/// keeps only its name and attributes, and copies of the elements the model holds handles on. The
/// copies hang side by side under a second top-level element, each without its ancestors (but see
/// WholeInParent), so the tree is never written as it stands. An element of another tree is handed
/// back as it is.
class KeptXml {
 public:
  /// Keeps nothing: every handle points into the tree it was read from.
  KeptXml() = default;
  explicit KeptXml(const pugi::xml_document& source);
  KeptXml(const KeptXml&) = delete;
  KeptXml& operator=(const KeptXml&) = delete;

  /// One that keeps nothing, for trees that stay as they were read.
  static KeptXml& InPlace();

  /// A handle on a copy of the element with everything under it; the same copy each time it is asked.
  RawXml Whole(const pugi::xml_node& element);
  /// As Whole, under a copy of the parent's name and attributes, for a reader that asks what holds it.
  RawXml WholeInParent(const pugi::xml_node& element);
  /// A handle on a copy of the element with everything under it, shared by every element equal to it
  /// (the same names, attributes and text throughout): for handles that are read and copied, never
  /// compared or walked out of. A long document repeats its run and paragraph properties.
  RawXml Value(const pugi::xml_node& element);
  /// A handle on the element's name and attributes; what it holds is there only where kept too.
  RawXml Outline(const pugi::xml_node& element);
  /// The tree of copies; handles into it stay valid, and nothing more is kept after.
  std::unique_ptr<pugi::xml_document> Release();

 private:
  /// The copy of a source element, and whether it holds all that the source holds.
  struct Copy {
    pugi::xml_node_struct* node = nullptr;
    bool whole = false;
  };

  bool Owns(const pugi::xml_node& element) const;
  /// The copy of an element inside a whole copy of one of its ancestors; null when there is none.
  const Copy* InsideWhole(const pugi::xml_node& element);
  const Copy& CopyInside(const pugi::xml_node& element);
  /// A whole copy of `element` appended under `parent`.
  const Copy& CopyUnder(pugi::xml_node parent, const pugi::xml_node& element);
  const Copy& MakeWhole(const pugi::xml_node& element, Copy& copy);
  const Copy& OutlineCopy(const pugi::xml_node& element);
  Copy& Remember(const pugi::xml_node& element, pugi::xml_node copy, bool whole);
  pugi::xml_node_struct* BareValue(const pugi::xml_node& element);

  const pugi::xml_document* source_ = nullptr;
  std::unique_ptr<pugi::xml_document> tree_;
  /// Where copies without their ancestors hang.
  pugi::xml_node shelf_;
  std::unordered_map<pugi::xml_node_struct*, Copy> copies_;
  /// The copies that Value shares, by the text that tells equal elements apart.
  std::unordered_map<std::string, pugi::xml_node_struct*> values_;
  std::string key_;
  /// The shared copies of elements that hold nothing, by name.
  std::vector<std::pair<std::string, pugi::xml_node_struct*>> bare_;
};

}  // namespace standins::document
