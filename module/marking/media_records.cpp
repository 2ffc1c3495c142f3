#include "module/marking/media_records.h"

#include <string>

#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/marking/link_targets.h"
#include "module/marking/marking_settings.h"
#include "module/marking/range_geometry.h"
#include "module/media/c3d_data.h"
#include "module/media/rich_media_data.h"
#include "platform/word/all.h"

namespace vlmx {

MediaAnnotParams::MediaAnnotParams(int32_t id, bool isInline) : id(id), isInline(isInline) {}
MediaAnnotParams::~MediaAnnotParams() = default;

namespace {

/// A read whose failure leaves the value empty, as the record's target reads are unchecked.
std::u16string ReadOrEmpty(const std::function<std::u16string()>& read) {
  return SwallowOr(ErrorKinds::Com, "ResolveMediaLinkTarget", std::u16string(), read);
}

void ResolveInternalTarget(DocPrepContext& context, MediaAnnotParams& record,
                           const std::u16string& bookmark) {
  const word::Selection selection = word::Document(context.document).ActiveWindow().Selection();
  const word::Range target = SwallowOr(ErrorKinds::Com, "ResolveMediaLinkTarget", word::Range(), [&] {
    return selection.GoTo(word::WdGoToItem::Bookmark, std::nullopt, std::nullopt, bookmark);
  });
  if (!target) return;
  record.targetGeometry = std::make_unique<LinkGeometry>();
  Swallow(ErrorKinds::Com, "ResolveMediaLinkTarget", [&] { target.Select(); });
  GetSelectionGeometry(*record.targetGeometry, word::Document(context.document).ActiveWindow().Selection());
  const int32_t page =
      SwallowOr(ErrorKinds::Com, "ResolveMediaLinkTarget", 0, [&] { return target.PageNumber(); });
  const CConversionContext& request = marking::Request();
  record.targetPage = page - request.settings.firstPage;
  if (marking::InPageRange(request, page)) record.kind = media_kind::InternalLink;
}

}  // namespace

std::u16string MediaMarker(int32_t id) {
  const std::string digits = std::to_string(id);
  return u"{" + std::u16string(digits.begin(), digits.end()) + u"}:";
}

void ResolveMediaLinkTarget(DocPrepContext& context, MediaAnnotParams& record,
                            const word::Hyperlink& hyperlink) {
  record.target = ReadOrEmpty([&] { return hyperlink.Address(); });
  if (record.target.empty()) {
    record.target = ReadOrEmpty([&] { return hyperlink.SubAddress(); });
    if (!record.target.empty()) ResolveInternalTarget(context, record, record.target);
    return;
  }
  ResolveRelativeLinkTarget(record.target, context.hyperlinkBase);
  const std::u16string fragment = ReadOrEmpty([&] { return hyperlink.SubAddress(); });
  if (!fragment.empty()) record.target += u"#" + fragment;
  record.kind = media_kind::ExternalLink;
}

MediaAnnotParams* DocPrepContext::FindMediaObject(int32_t id) const {
  if (id == 0) return nullptr;
  const int64_t count = std::min<int64_t>(mediaCount, static_cast<int64_t>(mediaList.size()));
  int64_t low = 0;
  int64_t high = count - 1;
  while (low <= high) {
    const int64_t mid = (low + high) / 2;
    MediaAnnotParams* record = mediaList[static_cast<size_t>(mid)].get();
    if (record->id == id) return record;
    if (record->id < id)
      low = mid + 1;
    else
      high = mid - 1;
  }
  return nullptr;
}

}  // namespace vlmx
