#include "module/include/page_content_client.h"

namespace vlmx {

/// "VLMX" in ASCII.
const pdf::ContentClientId g_pageContentClientId = 0x564C4D58;

}  // namespace vlmx
