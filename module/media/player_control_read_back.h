// The media of an inline shape read back during a conversion: a linked SWF or FLV file, or the
// player control that the media insertion placed, becomes the shape's rich-media record and its
// annotation on the printed page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "module/media/media_geometry.h"
#include "platform/pdf/handles.h"
#include "platform/word/forward.h"

namespace vlmx {

class CRichMediaData;

/// The files a media shape plays; an empty player means the shape is not usable.
struct ShapeMediaFiles {
  std::u16string player;
  std::u16string media;
  std::u16string skin;
  std::u16string poster;
};

/// The files of a player control's movie text: "file:///" removed, the player before "?", the
/// clip after the first "=" up to "&", the skin after the "=" that follows; each unescaped. The
/// shape is usable when the player and the clip exist (the skin is not checked); a movie without
/// a query is usable when its player exists.
ShapeMediaFiles PlayerFilesOfMovie(std::u16string movie);

/// The files of a linked OLE object: an existing .swf plays itself; an .flv plays in the
/// installed player with its skin when all three exist; any other file is not usable.
ShapeMediaFiles PlayerFilesOfLinkedSource(const std::u16string& source);

/// With the media option on, reads the shape's media; a usable one gets its record (from the
/// shape's unwidened box) into `record`, its annotation when its page (1-based) was printed, and
/// the record's "Annot" element as the last kid of `shapeElement`. Failures pass to the caller,
/// which skips the rest of the step; a record made stays.
void ReadBackPlayerControl(const word::InlineShape& shape, const WordBox& box, int32_t pageNumber,
                           float pageHeight, pdf::Element shapeElement,
                           std::unique_ptr<CRichMediaData>& record);

}  // namespace vlmx
