// PageEditRead: reading page content.
//
// One live, cached content per page (PageEditContent). A content is a list of objects; objects
// are text objects, paths, images, forms and marked-content containers, each with a stable
// identity, so that the container reached from the structure tree is the one on the page. A text
// object is a list of self-contained runs (font, matrix, state and bytes).
//
// Run selectors: the operations that take (flags, index) select by run with kByRun and by
// character of the whole text object with kByCharacter.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"
#include "platform/pdf/records.h"

namespace pdf {

/// The kinds that PageEditRead::Kind reports.
enum class ContentKind : int32_t {
  Content = 0,
  Text = 1,
  Path = 2,
  Image = 3,
  Form = 4,
  Container = 12,
};

/// Selects a run by its index.
inline constexpr int32_t kByRun = 1;
/// Selects by the index of a character of the text object.
inline constexpr int32_t kByCharacter = 2;

/// A clip of a content object: a list of paths and text that bounds what it paints.
using Clip = Handle<struct ClipTag>;

}  // namespace pdf

namespace pdf::PageEditRead {

/// The number of objects of a content.
inline constexpr Operation<int32_t(Content)> ObjectCount{Table::PageEditRead, 4};
/// The object at an index of a content.
inline constexpr Operation<ContentObject(Content, int32_t)> ObjectAt{Table::PageEditRead, 5};
/// Writes the bounding box of an object (of a text object, from the fonts' metrics).
inline constexpr Operation<void(ContentObject, FixedRect*)> BoundingBox{Table::PageEditRead, 6};
/// The number of runs of a text object.
inline constexpr Operation<int32_t(ContentObject)> RunCount{Table::PageEditRead, 11};
/// The number of characters of a run (text object, run index).
inline constexpr Operation<int32_t(ContentObject, int32_t)> RunCharCount{Table::PageEditRead, 14};
/// Writes the bounding box of a run (text object, run index).
inline constexpr Operation<void(ContentObject, int32_t, FixedRect*)> RunBoundingBox{Table::PageEditRead, 15};
/// Writes the graphics state of a run (text object, selector flags, index).
inline constexpr Operation<void(ContentObject, int32_t, int32_t, GraphicsState*)> RunGraphicsState{
    Table::PageEditRead, 16};
/// The font of a run (text object, selector flags, index).
inline constexpr Operation<ContentFont(ContentObject, int32_t, int32_t)> RunFont{Table::PageEditRead, 18};
/// Writes the text matrix of a run (text object, selector flags, index).
inline constexpr Operation<void(ContentObject, int32_t, int32_t, FixedMatrix*)> RunMatrix{Table::PageEditRead,
                                                                                          19};
/// Copies the text bytes of a run into a buffer of at least RunByteCount bytes (text object,
/// selector flags, index, buffer).
inline constexpr Operation<void(ContentObject, int32_t, int32_t, char*)> RunBytes{Table::PageEditRead, 22};
/// The size in bytes of a path's segment data; with a buffer, also copies up to its size (path,
/// buffer, size). The data are 32-bit words: a segment code (PathSegment) and its points, each
/// point two 16.16 words x, y in page space.
inline constexpr Operation<int32_t(ContentObject, char*, int32_t)> PathData{Table::PageEditRead, 23};
/// Writes the PDF font dictionary of a content font; false when it has none.
inline constexpr Operation<bool(ContentFont, Object*)> FontObject{Table::PageEditRead, 43};
/// The kind of an object; a content reports ContentKind::Content.
inline constexpr Operation<ContentKind(ContentObject)> Kind{Table::PageEditRead, 50};
/// Releases the caller's hold on an object or content; the page's live content keeps its own.
inline constexpr Operation<void(ContentObject)> Release{Table::PageEditRead, 52};
/// Writes the quadrilateral of a run or character (text object, selector flags, index), from the
/// font's metrics.
inline constexpr Operation<void(ContentObject, int32_t, int32_t, FixedQuad*)> RunQuad{Table::PageEditRead,
                                                                                      57};
/// The marked-content tag of a container.
inline constexpr Operation<Atom(ContentObject)> ContainerTag{Table::PageEditRead, 60};
/// Writes the property dictionary of a container; false when it has none (last argument unused,
/// pass 0).
inline constexpr Operation<bool(ContentObject, Object*, int32_t)> ContainerProperties{Table::PageEditRead,
                                                                                      61};
/// The content of a container.
inline constexpr Operation<Content(ContentObject)> ContainerContent{Table::PageEditRead, 62};
/// The number of text bytes of a run (text object, selector flags, index).
inline constexpr Operation<int32_t(ContentObject, int32_t, int32_t)> RunByteCount{Table::PageEditRead, 71};
/// The run at an index of a text object, to be added to another (PageEditWrite::AddRun).
inline constexpr Operation<TextRun(ContentObject, int32_t)> RunAt{Table::PageEditRead, 130};

// Our slots (no calling code fixes their numbers).

/// Writes the attributes of a content font.
inline constexpr Operation<void(ContentFont, FontAttributes*)> FontAttributesOf{Table::PageEditRead, 900};
/// The family atom of a colour space object ("DeviceRGB", "ICCBased", "Indexed", ...).
inline constexpr Operation<Atom(Object)> ColorSpaceFamily{Table::PageEditRead, 901};
/// Writes the graphics state of a path, image or form.
inline constexpr Operation<void(ContentObject, GraphicsState*)> GraphicsStateOf{Table::PageEditRead, 902};
/// The paint flags of a path (kPaintStroke, kPaintFill, kPaintEvenOdd, kPaintClip).
inline constexpr Operation<int32_t(ContentObject)> PathPaintFlags{Table::PageEditRead, 903};
/// The clip of an object; none when it has none.
inline constexpr Operation<Clip(ContentObject)> ClipOf{Table::PageEditRead, 904};
/// The index of a run's first character within its text object (text object, run index).
inline constexpr Operation<int32_t(ContentObject, int32_t)> RunFirstChar{Table::PageEditRead, 905};
/// The XObject stream of an image or form.
inline constexpr Operation<Object(ContentObject)> XObjectOf{Table::PageEditRead, 906};
/// Writes the matrix of an object.
inline constexpr Operation<void(ContentObject, FixedMatrix*)> MatrixOf{Table::PageEditRead, 907};
/// The content of a form.
inline constexpr Operation<Content(ContentObject)> FormContent{Table::PageEditRead, 908};
/// The number of characters of a text object.
inline constexpr Operation<int32_t(ContentObject)> CharCount{Table::PageEditRead, 909};

/// Paint flags of a path.
inline constexpr int32_t kPaintStroke = 1;
inline constexpr int32_t kPaintFill = 2;
inline constexpr int32_t kPaintEvenOdd = 4;
inline constexpr int32_t kPaintClip = 8;

/// The segment codes of PathData.
namespace PathSegment {
inline constexpr int32_t kMoveTo = 0;   ///< One point follows.
inline constexpr int32_t kLineTo = 1;   ///< One point follows.
inline constexpr int32_t kCurveTo = 2;  ///< Two control points and the end point follow.
inline constexpr int32_t kClose = 6;    ///< No point follows.
}  // namespace PathSegment

}  // namespace pdf::PageEditRead
