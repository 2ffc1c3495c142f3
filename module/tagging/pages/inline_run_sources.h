// What page tagging reads of the marking: the linked-style names, the note links, the element
// tables' page boxes and the media records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/media/media_annot_params.h"
#include "platform/pdf/fixed.h"

namespace vlmx {

class MediaRecordStore;

/// The kind of a note link, as the marking records it.
enum class NoteLinkKind : int32_t {
  Footnote = 2,
  Endnote = 3,
};

/// A footnote or endnote reference as the marking recorded it.
struct NoteLinkView {
  NoteLinkKind kind = NoteLinkKind::Footnote;
  int32_t notePage = 0;     ///< 0-based page of the note in Word.
  TopDownBox noteBox{};     ///< The note's box on that page.
  std::u16string markText;  ///< The reference mark as Word shows it ("12", "*").
};

/// The marking's records that the inline run codes read and fill.
class IInlineRunSources {
 public:
  /// The names of the linked character styles, indexed by the number of a "T" marker.
  virtual const std::vector<std::u16string>& LinkedStyleNames() const = 0;
  /// The note link of a "F" marker's number, or null when the number names none.
  virtual const NoteLinkView* NoteLinkAt(int32_t index) const = 0;
  /// Gives element n of the element tables the page and the box of its "B" marker run.
  virtual void SetElementPageBox(int32_t element, const pdf::FixedQuad& box, int32_t page) = 0;
  /// The media records, to which the links of note references are added.
  virtual MediaRecordStore& MediaRecords() = 0;

 protected:
  ~IInlineRunSources() = default;
};

}  // namespace vlmx
