/*
 * Fills a rich-media record from the global conversion context and the caller's file paths, then
 * derives the annotation rectangle from the record's box. The record's page and box must be set
 * beforehand.
 */
#include "module/media/annot_placement.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/media/media_geometry.h"
#include "module/media/rich_media_data.h"
#include "platform/com/error.h"
#include "platform/pdf/doc_model.h"

namespace vlmx {

void ComputeAnnotPlacement(CRichMediaData& data, std::u16string playerPath, std::u16string mediaPath,
                           std::u16string skinPath, std::u16string posterPath, float pageHeight) {
  // Checked before the first assignment, so the record is unchanged when this throws.
  if (g_pConversionContext == nullptr) throw com::Error(com::E_POINTER, "ComputeAnnotPlacement");
  data.m_conformance = g_pConversionContext->settings.conformance;
  data.m_document = g_pConversionContext->pdfObjDocument;
  data.m_playerPath = std::move(playerPath);
  data.m_mediaPath = std::move(mediaPath);
  data.m_skinPath = std::move(skinPath);
  data.m_posterPath = std::move(posterPath);
  // Read before the rectangle is computed, since the conversion below takes the rotation from the
  // record.
  data.m_rotation = CallHost(pdf::DocModel::Rotation, data.m_page);
  data.m_annotRect = AnnotRectOfWordBox(data.m_box, pageHeight, data.m_rotation);
}

}  // namespace vlmx
