// The top tables of each story's segments in document order, kept until paragraphs are added or
// removed.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace standins::document {
class Story;
class Table;
}  // namespace standins::document

namespace standins::word {

/// The top tables of each segment of a story, so that a look-up of the tables about a span does
/// not list every table of the story again. Tables come and go only with paragraphs, which
/// change the story's structure.
class TableOrder {
 public:
  /// One list per segment of `story`, in the segments' order: its top tables in document order.
  const std::vector<std::vector<document::Table*>>& TopTablesOf(const document::Story& story);

 private:
  struct Cached {
    uint64_t structure = UINT64_MAX;
    std::vector<std::vector<document::Table*>> segments;
  };
  std::map<const document::Story*, Cached> stories_;
};

}  // namespace standins::word
