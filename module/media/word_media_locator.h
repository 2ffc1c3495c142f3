// PlaceMediaObjectFromWord: the page and box of a media record's Word object, from Word's layout,
// for the records that the engine never reported.
#pragma once

#include "module/media/media_object_locator.h"
#include "platform/word/forward.h"

namespace vlmx {

class DocPrepContext;

/// Finds a record's object by the marking's numbering (floating shapes 1..S, the document's
/// inline shapes S+1..S+I, then those of the text frames in the shape walk's order) and measures
/// it. Word's selection moves to each object measured and is not put back.
class WordMediaLocator final : public IMediaObjectLocator {
 public:
  explicit WordMediaLocator(DocPrepContext& marking) : marking_(marking) {}

  /// False, with the record unplaced, for an id of 0 or below and for an object that is not
  /// found (such a record gets no annotation). COM errors pass to the caller.
  bool PlaceMediaObjectFromWord(MediaAnnotParams& record, int32_t& pageIndex) override;

 private:
  void GetRangePageIndex(const word::Range& range, int32_t& pageIndex);
  void GetFloatingShapeBox(MediaAnnotParams& record, const word::Shape& shape);
  bool GetInlineShapeBox(MediaAnnotParams& record, const word::InlineShape& shape);
  word::Selection ActiveSelection() const;

  DocPrepContext& marking_;
};

}  // namespace vlmx
