// MediaAnnotParams: one object of the document that gets an annotation of its own in the PDF (a
// link, a 3D control, a media player, a linked video, or the link of a note reference).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

/// What a media record stands for; it decides the structure type and the annotation.
enum class MediaRecordKind : uint32_t {
  ExternalLink = 0,  ///< A URL or a file: Link annotation with a URI or Launch action.
  InternalLink = 1,  ///< A place in the document: Link annotation with a GoTo action.
  ThreeD = 2,        ///< A 3D control: 3D annotation.
  Media = 3,         ///< A player control or a linked media file: RichMedia annotation.
  Unknown = 4,       ///< Nothing to write; also the record's initial kind.
};

/// A box in points from the left and the top edge of the page: left, top, right, bottom.
using TopDownBox = std::array<float, 4>;

/// The state of one media record from the marking to its annotation.
struct MediaAnnotParams {
  TopDownBox box{};  ///< The object's box on its page.
  MediaRecordKind kind = MediaRecordKind::Unknown;
  int32_t id = 0;               ///< The number of its "{id}:" key; -1 for note links.
  int32_t destinationPage = 0;  ///< Internal links: 0-based target page.
  uint8_t flags = 0;
  std::unique_ptr<TopDownBox> destinationBox;  ///< Internal links: the target's box, or none.
  pdf::Object destination;                     ///< Internal links: the view destination, once made.
  pdf::Annotation annotation;                  ///< The annotation written, once written.
  float pageHeight = 792.0f;                   ///< Height of the object's page in points.
  std::u16string linkTarget;                   ///< External links: URL or file path.
  bool inlineShape = false;                    ///< Found among the inline shapes, not the floating ones.
  bool done = false;                           ///< The annotation step has finished the record.
  bool placed = false;                         ///< The box is known.
  pdf::Element engineElement;                  ///< The engine's "Link" or "Reference", or none.
  pdf::HostText screenTip;                     ///< The hyperlink's screen tip, or none.
  MediaAnnotParams* next = nullptr;            ///< The next record registered on the same page.
};

}  // namespace vlmx
