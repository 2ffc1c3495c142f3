// The title detection's results made into "Title" and "Subtitle" elements after the tree is built.
#pragma once

#include "platform/pdf/handles.h"

namespace vlmx {

class CDynamicViewStyler;
class CHeadingDetector;

/// Types the first title candidate "Title", joining the further candidates to it as soft-entered
/// lines, and the subtitle element "Subtitle". Candidates found by position must look like a
/// heading, and a subtitle found by position must be a lower heading than the title, to the
/// heading detector (none: they are taken as found). Host errors pass.
void ApplyTitleResults(CDynamicViewStyler& styler, CHeadingDetector* headings, pdf::Document document);

}  // namespace vlmx
