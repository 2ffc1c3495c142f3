// The records that callers and the library exchange through the tables.
//
// Both sides compile against these declarations, so a record is passed by pointer as one of
// these structs; a record that starts with its size is filled with sizeof by the caller.
#pragma once

#include <array>
#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace pdf {

/// How a document is saved (DocModel::Save).
struct SaveParams {
  uint64_t size = sizeof(SaveParams);
  /// kSaveFull, kSaveLinearized, ...
  uint16_t flags = 0;
  /// Where to save; none saves over the file that was opened.
  HostPath target;
  /// The PDF version to write; 0.0 keeps the document's.
  uint16_t majorVersion = 0;
  uint16_t minorVersion = 0;
  /// A second save option, handed on from the engine's output.
  uint32_t option = 0;
};

/// Save flags.
inline constexpr uint16_t kSaveFull = 1;
inline constexpr uint16_t kSaveLinearized = 4;

/// The border of an annotation (DocModel::SetAnnotationBorder).
struct AnnotationBorder {
  int32_t horizontalRadius = 0;
  int32_t verticalRadius = 0;
  int32_t width = 0;
  int32_t dashCount = 0;
  std::array<Fixed, 10> dashes{};
};

/// Colour spaces of annotation colours.
inline constexpr int16_t kColorSpaceRgb = 1;

/// The colour of an annotation (DocModel::SetAnnotationColor): a colour space and its components.
struct AnnotationColor {
  int16_t space = kColorSpaceRgb;
  std::array<Fixed, 4> components{};
};

/// A date as the file layer reports it.
struct HostDate {
  int16_t year = 0;
  int16_t month = 0;
  int16_t day = 0;
  int16_t hour = 0;
  int16_t minute = 0;
  int16_t second = 0;
  /// Minutes east of UTC.
  int16_t utcOffsetMinutes = 0;
};

/// What the file layer knows of a file (PendSupport::FileProperties).
struct FileProperties {
  uint64_t size = sizeof(FileProperties);
  bool hasCreationDate = false;
  HostDate creationDate;
  bool hasModificationDate = false;
  HostDate modificationDate;
  int64_t fileSize = -1;
};

/// The graphics state of a text run, path or image (PageEditRead::RunGraphicsState and
/// PageEditRead::GraphicsState; PageEditWrite::SetGraphicsState).
struct GraphicsState {
  /// The fill colour space (a colour-space object of the page's resources, or a name).
  Object fillColorSpace;
  /// The fill colour, one 16.16 component per channel of the space.
  std::array<Fixed, 4> fillColor{};
  int32_t fillComponentCount = 0;
  Object strokeColorSpace;
  std::array<Fixed, 4> strokeColor{};
  int32_t strokeComponentCount = 0;
  /// The extended graphics state (opacities, blend mode); null for none.
  Object extGState;
  Fixed lineWidth = kFixedOne;
  /// The rendering intent's name atom; kInvalidAtom for the default.
  Atom renderingIntent = kInvalidAtom;
};

/// What PageEditRead::FontAttributes tells of a font.
struct FontAttributes {
  /// The font's name (BaseFont without a subset prefix).
  Atom name = kInvalidAtom;
  /// The font's type ("Type0", "TrueType", ...).
  Atom type = kInvalidAtom;
  bool bold = false;
  bool italic = false;
  bool fixedPitch = false;
};

}  // namespace pdf
