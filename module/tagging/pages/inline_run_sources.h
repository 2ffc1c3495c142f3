// What page tagging reads of the marking: the linked-style names, the note links, the element
// tables' page boxes and the media records.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// A box in points from the left and the top edge of a page: left, top, right, bottom.
using TopDownBox = std::array<float, 4>;
/// Four values in the PDF page's own points (origin at the lower left), as the marking's page
/// geometry gives them: the line across the page at a range's height.
using PageLineBox = std::array<float, 4>;

/// The kind of a note link, as the marking records it.
enum class NoteLinkKind : int32_t {
  Footnote = 2,
  Endnote = 3,
};

/// A footnote or endnote reference as the marking recorded it.
struct NoteLinkView {
  NoteLinkKind kind = NoteLinkKind::Footnote;
  int32_t notePage = 0;     ///< 0-based page of the note in Word.
  PageLineBox noteBox{};    ///< The note's line on that page.
  std::u16string markText;  ///< The reference mark as Word shows it ("12", "*").
};

/// The link area of a note reference: an internal link (kind 1, id -1, no engine element) that
/// the post-print media pass turns into the reference's annotation.
struct NoteLinkArea {
  TopDownBox area{};        ///< Over the runs of the mark counted so far.
  int32_t targetPage = 0;   ///< 0-based page of the note in the produced PDF.
  PageLineBox targetBox{};  ///< The note's line, as the marking recorded it.
  float pageHeight = 0.0f;  ///< Height of the reference's page in points.
};

/// Names a link area among the records of the request.
using NoteLinkAreaId = int32_t;

/// The marking's records that the inline run codes read and fill.
class IInlineRunSources {
 public:
  /// The names of the linked character styles, indexed by the number of a "T" marker.
  virtual const std::vector<std::u16string>& LinkedStyleNames() const = 0;
  /// The note link of a "F" marker's number, or null when the number names none.
  virtual const NoteLinkView* NoteLinkAt(int32_t index) const = 0;
  /// Gives element n of the element tables the page and the box of its "B" marker run.
  virtual void SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) = 0;
  /// Adds the link-area record of a note reference to the annotation records; not yet placed.
  virtual NoteLinkAreaId AddNoteLinkArea(const NoteLinkArea& area) = 0;
  /// A run of the mark widened the area: the record is placed and registered under the page
  /// (0-based), unless it already ends that page's chain.
  virtual void UpdateNoteLinkArea(NoteLinkAreaId id, const TopDownBox& area, int32_t page) = 0;
  /// The reference is complete: its "Link" becomes the record's structure element.
  virtual void SetNoteLinkElement(NoteLinkAreaId id, pdf::Element link) = 0;

 protected:
  ~IInlineRunSources() = default;
};

}  // namespace vlmx
