// The links of every story (the main text, notes, text boxes, headers and footers) in field
// order: hyperlinks to addresses or bookmarks, and cross-references that jump to their bookmark.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace standins::document {
class Document;
class Story;
}  // namespace standins::document

namespace standins::engine {

/// One link: the text positions it covers and where it goes.
struct LinkSpan {
  int32_t start = 0;
  int32_t end = 0;
  /// An address (a URI action), or empty.
  std::u16string address;
  /// A bookmark to jump to (a GoTo action), or empty.
  std::u16string bookmark;
  /// The text shown, as Word reads it.
  std::u16string text;
};

/// The link that covers a position, and how far on the answer stays the same.
struct LinkStretch {
  /// The number of the link, or -1.
  int32_t link = -1;
  /// Every position from the one asked about up to this one, not included, has the same link.
  int32_t until = std::numeric_limits<int32_t>::max();
};

/// The links of each story, numbered across the document.
class LinkIndex {
 public:
  explicit LinkIndex(const document::Document& document);

  /// The number of the link of `story` that covers `position`, or -1.
  int32_t LinkAt(const document::Story* story, int32_t position) const {
    return LinkFrom(story, position).link;
  }
  /// The link of `story` that covers `position`, and the positions after it that share it.
  LinkStretch LinkFrom(const document::Story* story, int32_t position) const;
  const LinkSpan& At(int32_t index) const { return links_[static_cast<size_t>(index)]; }

 private:
  void AddStory(const document::Story& story);

  std::vector<LinkSpan> links_;
  /// Each story's link numbers, sorted by start.
  std::unordered_map<const document::Story*, std::vector<int32_t>> byStory_;
};

/// The bookmark that a cross-reference field code jumps to ("REF _Ref12 \h" gives "_Ref12"); empty
/// when the code is no cross-reference with the \h switch.
std::u16string CrossReferenceTarget(std::u16string_view code);

}  // namespace standins::engine
