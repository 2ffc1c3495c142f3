// Media records: one per embedded media object, 3D object or hyperlinked object that the media
// scan marks with "{id}:" in front of its alternative text, found again by that id when the
// engine reports the object's link.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "module/structmodel/hyperlink.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/pdf/handles.h"
#include "platform/word/forward.h"

namespace vlmx {

class C3DData;
class CRichMediaData;
class DocPrepContext;

/// What a media record is annotated as.
namespace media_kind {
inline constexpr int32_t ExternalLink = 0;
inline constexpr int32_t InternalLink = 1;
inline constexpr int32_t ThreeD = 2;
inline constexpr int32_t Media = 3;
inline constexpr int32_t Nothing = 4;
}  // namespace media_kind

/// One marked object, owned by the preparation context's media list.
struct MediaAnnotParams {
  MediaAnnotParams(int32_t id, bool isInline);
  ~MediaAnnotParams();
  MediaAnnotParams(const MediaAnnotParams&) = delete;
  MediaAnnotParams& operator=(const MediaAnnotParams&) = delete;

  float annotRect[4] = {0.0f, 0.0f, 0.0f, 0.0f};  ///< Left, top, right, bottom, top-down points.
  int32_t kind = media_kind::Nothing;
  int32_t id;                                    ///< The marker id, 1-based position in the scan.
  int32_t targetPage = 0;                        ///< Internal target's page from the first printed page.
  bool isInline;                                 ///< A media, 3D or linked-file record of an inline shape.
  std::unique_ptr<LinkGeometry> targetGeometry;  ///< Page geometry of an internal target.
  pdf::Object annotAuxObj;
  pdf::Object annotObj;                       ///< The annotation made for the record.
  com::Ptr<com::IDispatch> control3D;         ///< The 3D control's interface.
  std::u16string linkedFile;                  ///< Full name of a linked object's source.
  com::Ptr<com::IDispatch> playerControl;     ///< The player control's interface.
  std::unique_ptr<C3DData> data3D;            ///< A 3D control's record, once its annotation is made.
  std::unique_ptr<CRichMediaData> richMedia;  ///< A media object's record, likewise.
  float pageHeight = 792.0f;
  std::u16string target;   ///< External address (absolute, "#" and sub-address) or bookmark name.
  std::u16string altText;  ///< The alternative text written back: marker plus the old text.
  bool annotWritten = false;
  bool placed = false;
  pdf::Object linkObj;                       ///< The engine's link that carried the marker.
  pdf::HostText screenTip;                   ///< The hyperlink's screen tip, or none; not owned.
  int64_t linkElement = 0;                   ///< The structure element of that link; 0 when there is none.
  MediaAnnotParams* nextDeferred = nullptr;  ///< Next record deferred to the same page; not owned.
};

/// Fills a record's target, kind, target page and geometry from the object's Word hyperlink:
/// an address (joined to the hyperlink base when it is a relative file) is an external target;
/// a bookmark sub-address alone an internal one, of kind 1 when its page is printed. Failures of
/// the active window or its selection throw com::Error.
void ResolveMediaLinkTarget(DocPrepContext& context, MediaAnnotParams& record,
                            const word::Hyperlink& hyperlink);

/// The marker that the scan puts in front of an alternative text: "{id}:".
std::u16string MediaMarker(int32_t id);

}  // namespace vlmx
