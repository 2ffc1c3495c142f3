/*
 * Builds the text for an embedded 3D model or clip and writes it into the record's annotation,
 * preferring the alternative text that the object already carries.
 */
#include "module/media/media_description.h"

#include "module/capture/shape_registry.h"
#include "module/include/hft_table.h"
#include "module/marking/media_records.h"
#include "module/media/rich_media_data.h"
#include "module/tagging/annotation_contents.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

namespace {

// Without a media name the player's name stands in; null data gives an empty name, and the caller
// then says just "Media clip".
std::u16string ClipName(const CRichMediaData* data) {
  if (data == nullptr) return {};
  return data->m_mediaName.empty() ? data->m_playerName : data->m_mediaName;
}

}  // namespace

std::u16string MediaObjectDescription(const MediaAnnotParams& record) {
  const std::u16string_view own = WithoutMediaKey(record.altText);
  if (!own.empty()) return std::u16string(own);
  if (record.kind == media_kind::ThreeD) return u"3D model";
  const std::u16string name = ClipName(record.richMedia.get());
  return name.empty() ? u"Media clip" : u"Media clip " + name;
}

void DescribeMediaObject(const MediaAnnotParams& record) {
  if (record.annotObj.IsNone()) return;
  SetAnnotationText(CallHost(pdf::DocModel::AnnotationFromDictionary, record.annotObj),
                    MediaObjectDescription(record));
}

}  // namespace vlmx
