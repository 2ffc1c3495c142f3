#include "module/media/media_description.h"

#include "module/capture/shape_registry.h"
#include "module/include/hft_table.h"
#include "module/marking/media_records.h"
#include "module/media/rich_media_data.h"
#include "module/structmodel/host_text.h"
#include "module/tagging/annotation_contents.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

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
  const std::u16string description = MediaObjectDescription(record);
  SetAnnotationText(CallHost(pdf::DocModel::AnnotationFromDictionary, record.annotObj), description);
  if (record.linkObj.IsNone()) return;
  const ScopedHostText text = ScopedHostText::FromWide(description);
  CallHost(pdf::StructWrite::SetAltDescription, pdf::Element::FromObject(record.linkObj), text.Get());
}

}  // namespace vlmx
