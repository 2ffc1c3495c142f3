// Slots of the page-editing table that the media annotations need besides those of
// page_edit_write.h: an image object over an image XObject that the caller made, and the form
// XObject of a content.
#pragma once

#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/operation.h"

namespace pdf::PageEditMedia {

/// An image object that shows an image XObject stream (made in the stream's document) with a
/// matrix; the caller releases it (PageEditRead::Release).
inline constexpr Operation<ContentObject(Object, const FixedMatrix*)> NewImageFromXObject{
    Table::PageEditWrite, 915};

/// The form XObject of a content, made in a document: an indirect stream with /Type /XObject,
/// /Subtype /Form and the /Resources that the content refers to. The content is not changed.
inline constexpr Operation<Object(Content, ObjDocument)> NewFormXObject{Table::PageEditWrite, 916};

}  // namespace pdf::PageEditMedia
