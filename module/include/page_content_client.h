// The client id with which the module holds page contents.
#pragma once

#include "platform/pdf/page_edit_content.h"

namespace vlmx {

/// The id that the module's page-content acquisitions, releases and write-backs pass
/// (PageEditContent 1, 2, 3), so that the library tells its holds from the engine's.
extern const pdf::ContentClientId g_pageContentClientId;

}  // namespace vlmx
