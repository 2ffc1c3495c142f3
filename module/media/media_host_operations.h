// Operations of the PDF library's page-editing table that the media annotations need and the
// table's own header does not declare.
#pragma once

#include "platform/pdf/page_edit_media.h"

namespace vlmx::media_ops {

using pdf::PageEditMedia::NewFormXObject;
using pdf::PageEditMedia::NewImageFromXObject;

}  // namespace vlmx::media_ops
