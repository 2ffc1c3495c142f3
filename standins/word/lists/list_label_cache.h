// The list labels of each story, computed once and kept until an edit can change them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "standins/document/model/list_labels.h"

namespace standins::document {
class Document;
class Story;
}  // namespace standins::document

namespace standins::word {

/// Labels of each story's list paragraphs. A story's labels are counted again after an edit that
/// can change the layout (formatting, numbering, structure) or a change of its paragraph order;
/// marker runs and identifiers leave them be.
class ListLabelCache {
 public:
  /// The labels of `story`, counted when first asked for or after such an edit.
  const document::ListLabels& Of(const document::Document& document, const document::Story& story);

 private:
  struct Entry {
    uint64_t layoutEdits = 0;
    uint64_t structureVersion = 0;
    std::unique_ptr<document::ListLabels> labels;
  };
  std::map<const document::Story*, Entry> entries_;
};

}  // namespace standins::word
