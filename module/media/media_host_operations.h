// Operations of the PDF library's page-editing table that the media annotations need and the
// table's own header does not declare: an image object over an image XObject that the caller made,
// and the form XObject of a content.
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace vlmx::media_ops {

/// An image object that shows an image XObject stream (made in the stream's document) with a
/// matrix; the caller releases it (PageEditRead::Release).
inline constexpr pdf::Operation<pdf::ContentObject(pdf::Object, const pdf::FixedMatrix*)> NewImageFromXObject{
    pdf::Table::PageEditWrite, 915};

/// The form XObject of a content, made in a document: an indirect stream with /Type /XObject,
/// /Subtype /Form and the /Resources that the content refers to. The content is not changed.
inline constexpr pdf::Operation<pdf::Object(pdf::Content, pdf::ObjDocument)> NewFormXObject{
    pdf::Table::PageEditWrite, 916};

}  // namespace vlmx::media_ops
