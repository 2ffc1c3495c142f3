// PageEditWrite: making and editing page content.
//
// Insertion positions name the object after which the new one goes (positions.h). Runs of a
// text object are self-contained, so moving, splitting and removing one leaves the others as
// they were.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/records.h"

namespace pdf {

/// An extended graphics state (/ExtGState) being made for content objects.
using ExtGState = Handle<struct ExtGStateTag>;

/// How an image's pixels are described (PageEditWrite::NewImage).
struct ImageAttributes {
  int32_t width = 0;
  int32_t height = 0;
  int32_t bitsPerComponent = 8;
  int32_t components = 3;
};

/// How an image's pixels are to be encoded (PageEditWrite::NewImage): one filter by name, with
/// the parameters written into the image (decode) and those that steer the encoder (encode).
struct ImageFilter {
  int32_t filterCount = 1;
  /// The image's /DecodeParms, or the null object.
  Object decodeParams;
  /// What the encoder reads ("QFactor", "Quality", "TileWidth", ...), or the null object.
  Object encodeParams;
  /// "DCTDecode", "JPXDecode", "FlateDecode", "CCITTFaxDecode" or "RunLengthDecode".
  Atom name = kInvalidAtom;
  int32_t reserved = 0;
};

}  // namespace pdf

namespace pdf::PageEditWrite {

/// A new empty content.
inline constexpr Operation<Content()> NewContent{Table::PageEditWrite, 1};
/// Removes the object at an index of a content.
inline constexpr Operation<void(Content, int32_t)> RemoveObject{Table::PageEditWrite, 3};
/// Inserts an object into a content after a position (content, position, object).
inline constexpr Operation<void(Content, int32_t, ContentObject)> InsertObject{Table::PageEditWrite, 4};
/// A copy of an object (object, mode: 2 copies what it holds as well).
inline constexpr Operation<ContentObject(ContentObject, int32_t)> CopyObject{Table::PageEditWrite, 8};
/// A new empty text object.
inline constexpr Operation<ContentObject()> NewText{Table::PageEditWrite, 16};
/// A new image (attributes, matrix, flags, colour space, filter or null, pixels, byte count).
inline constexpr Operation<ContentObject(const ImageAttributes*, const FixedMatrix*, int32_t, Object,
                                         const ImageFilter*, const char*, int64_t)>
    NewImage{Table::PageEditWrite, 22};
/// A colour space for new images from a PdfObj colour space (a name or an array).
inline constexpr Operation<Object(Object)> NewColorSpace{Table::PageEditWrite, 38};
/// A new marked-content container (tag, property dictionary or null, whether the properties are
/// written inline rather than as a named resource).
inline constexpr Operation<ContentObject(Atom, Object, bool)> NewContainer{Table::PageEditWrite, 47};
/// Re-tags a container.
inline constexpr Operation<void(ContentObject, Atom)> SetContainerTag{Table::PageEditWrite, 48};
/// Sets a container's property dictionary (container, the dictionary, inline flag).
inline constexpr Operation<void(ContentObject, const Object*, bool)> SetContainerProperties{
    Table::PageEditWrite, 49};
/// Sets the content of a container.
inline constexpr Operation<void(ContentObject, Content)> SetContainerContent{Table::PageEditWrite, 50};
/// Clips an object to one path (object, operation: kClipRectangle, rectangle).
inline constexpr Operation<void(ContentObject, int32_t, const FixedRect*)> ClipToPath{Table::PageEditWrite,
                                                                                      56};
/// Adds a run to a text object after a position (text object, position, run).
inline constexpr Operation<void(ContentObject, int32_t, TextRun)> AddRun{Table::PageEditWrite, 128};
/// A form object that shows an XObject with a form's matrix and state (form, XObject).
inline constexpr Operation<ContentObject(ContentObject, Object)> CopyFormWithXObject{Table::PageEditWrite,
                                                                                     131};

// Our slots (no calling code fixes their numbers).

/// Removes runs from a text object (text object, selector flags, index, count).
inline constexpr Operation<void(ContentObject, int32_t, int32_t, int32_t)> RemoveRuns{Table::PageEditWrite,
                                                                                      900};
/// Splits the run that holds a character so that a new run starts there (text object,
/// character index); nothing changes when a run starts there already.
inline constexpr Operation<void(ContentObject, int32_t)> SplitRunAt{Table::PageEditWrite, 901};
/// A copy of a clip.
inline constexpr Operation<Clip(Clip)> CopyClip{Table::PageEditWrite, 902};
/// Sets (or, with none, removes) an object's clip.
inline constexpr Operation<void(ContentObject, Clip)> SetClip{Table::PageEditWrite, 903};
/// A new extended graphics state, with nothing set.
inline constexpr Operation<ExtGState()> NewExtGState{Table::PageEditWrite, 904};
/// Sets the blend mode of an extended graphics state by name atom.
inline constexpr Operation<void(ExtGState, Atom)> SetBlendMode{Table::PageEditWrite, 905};
/// Sets the fill opacity (/ca) of an extended graphics state.
inline constexpr Operation<void(ExtGState, Fixed)> SetFillOpacity{Table::PageEditWrite, 906};
/// Sets the stroke opacity (/CA) of an extended graphics state.
inline constexpr Operation<void(ExtGState, Fixed)> SetStrokeOpacity{Table::PageEditWrite, 907};
/// Sets a boolean entry of an extended graphics state by key atom (e.g. "AIS").
inline constexpr Operation<void(ExtGState, Atom, bool)> SetExtGStateFlag{Table::PageEditWrite, 908};
/// The PdfObj dictionary that an extended graphics state becomes in a document.
inline constexpr Operation<Object(ExtGState, ObjDocument)> ExtGStateObject{Table::PageEditWrite, 909};
/// Sets the graphics state of an object (text object: of every run).
inline constexpr Operation<void(ContentObject, const GraphicsState*)> SetGraphicsState{Table::PageEditWrite,
                                                                                       910};
/// Writes the default graphics state of new objects.
inline constexpr Operation<void(GraphicsState*)> DefaultGraphicsState{Table::PageEditWrite, 911};
/// Sets the matrix of an object.
inline constexpr Operation<void(ContentObject, const FixedMatrix*)> SetMatrix{Table::PageEditWrite, 912};
/// A new path from construction operators as content text, e.g. "0 0 10 10 re" (text, size,
/// paint flags).
inline constexpr Operation<ContentObject(const char*, int32_t, int32_t)> NewPath{Table::PageEditWrite, 913};
/// A new form object that shows a form XObject with a matrix.
inline constexpr Operation<ContentObject(Object, const FixedMatrix*)> NewForm{Table::PageEditWrite, 914};

/// ClipToPath's operation for a rectangle.
inline constexpr int32_t kClipRectangle = 5;

}  // namespace pdf::PageEditWrite
