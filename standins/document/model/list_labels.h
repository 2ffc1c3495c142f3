// The label text of list paragraphs ("1.", "2.1", "iv)", a bullet), counted in reading order.
#pragma once

#include <string>
#include <unordered_map>

namespace standins::document {

class Document;
class Paragraph;
class Story;

/// Labels of a story's list paragraphs, computed in one pass. Labels are not part of the text;
/// rebuild after Story::StructureVersion() changes.
class ListLabels {
 public:
  ListLabels(const Document& document, const Story& story);
  /// The label, "" for a paragraph outside lists.
  std::u16string LabelOf(const Paragraph& paragraph) const;

 private:
  std::unordered_map<const Paragraph*, std::u16string> labels_;
};

}  // namespace standins::document
