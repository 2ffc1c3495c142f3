// The last paragraph drawn under each parent element, across pages: with the dynamic view a
// display equation that follows it is drawn into its element, as the module's styling folds
// display equations into the paragraph before them.
#pragma once

#include <map>

#include "platform/pdf/handles.h"

namespace standins::engine {

/// The last paragraph element under each parent.
class ParagraphChain {
 public:
  struct Last {
    /// The element of the paragraph's text.
    pdf::Element text;
    bool inToc = false;
    /// Already reported to the listener as an equation paragraph.
    bool listedAsEquation = false;
  };

  /// The last paragraph under a parent, or null when none or something else came after it.
  Last* Under(pdf::Element parent) {
    const auto found = last_.find(parent);
    return found == last_.end() ? nullptr : &found->second;
  }
  void Set(pdf::Element parent, const Last& last) { last_[parent] = last; }
  /// Something other than a paragraph (a table) now stands last under the parent.
  void Break(pdf::Element parent) { last_.erase(parent); }

 private:
  std::map<pdf::Element, Last> last_;
};

}  // namespace standins::engine
