// The links of the main text in field order: hyperlinks to addresses or bookmarks, and
// cross-references that jump to their bookmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace standins::document {
class Document;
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

/// The links of the main story, sorted by start.
class LinkIndex {
 public:
  explicit LinkIndex(const document::Document& document);

  /// The index of the link that covers `position`, or -1.
  int32_t LinkAt(int32_t position) const;
  const LinkSpan& At(int32_t index) const { return links_[static_cast<size_t>(index)]; }

 private:
  std::vector<LinkSpan> links_;
};

/// The bookmark that a cross-reference field code jumps to ("REF _Ref12 \h" gives "_Ref12"); empty
/// when the code is no cross-reference with the \h switch.
std::u16string CrossReferenceTarget(std::u16string_view code);

}  // namespace standins::engine
