// CoreUtil: PDF versions, stream copies and the page renderer.
#pragma once

#include <cstdint>

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf {

/// What the page renderer is asked to draw (CoreUtil::RenderPage).
struct RenderParams {
  uint64_t size = sizeof(RenderParams);
  /// "DeviceGray", "DeviceRGB" or "DeviceCMYK".
  Atom colorSpace = kInvalidAtom;
  /// The blending colour profile, or none.
  ColorProfile profile;
  /// 0 perceptual, 1 relative colorimetric, 2 saturation, 3 absolute colorimetric.
  int32_t renderingIntent = 1;
  int32_t bitsPerComponent = 8;
  /// Two option words handed on to the renderer.
  int32_t options = 1;
  int32_t drawFlags = 7;
  /// The smoothing word of RenderSmoothing.
  int32_t smoothing = 0;
  FixedMatrix matrix;
  /// The device rectangle to fill, in device pixels.
  FixedRect deviceRect;
  char* buffer = nullptr;
  int64_t bufferSize = 0;
};

}  // namespace pdf

namespace pdf::CoreUtil {

/// Sets the minor PDF version of a document's object layer.
inline constexpr Operation<void(ObjDocument, int16_t)> SetMinorVersion{Table::CoreUtil, 17};
/// The smoothing word that the renderer takes by default.
inline constexpr Operation<int32_t()> RenderSmoothing{Table::CoreUtil, 32};
/// A new stream with the dictionary of another and no data (stream, document to make it in).
inline constexpr Operation<Object(Object, ObjDocument)> EmptyStreamCopy{Table::CoreUtil, 102};
/// Writes the PDF version of a document's object layer (major, minor).
inline constexpr Operation<void(ObjDocument, int16_t*, int16_t*)> ReadVersion{Table::CoreUtil, 111};
/// Renders a page into the parameters' buffer (page, optional-content context or null object);
/// returns the bytes needed, and fills the buffer when it is large enough.
inline constexpr Operation<int64_t(Page, Object, const RenderParams*)> RenderPage{Table::CoreUtil, 273};
/// Sets the PDF version of a document's object layer as 16.16 (0x20000 is 2.0).
inline constexpr Operation<void(ObjDocument, Fixed)> SetVersion{Table::CoreUtil, 561};

}  // namespace pdf::CoreUtil
