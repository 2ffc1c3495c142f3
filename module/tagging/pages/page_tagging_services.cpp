/*
 * Wires the page-tagging parts together; pages_ must stay declared first, since sources_ and
 * placer_ receive it while they are being constructed.
 */
#include "module/tagging/pages/page_tagging_services.h"

namespace vlmx {

PageTaggingServices::PageTaggingServices(DocPrepContext& marking, IElementBoxRecorder* boxes,
                                         IPaginationArtifactMarker* pagination,
                                         IEmbeddedPlayerAnnotations* players)
    : sources_(marking, pages_, boxes), tagger_(&sources_, pagination), placer_(marking, pages_, players) {}

}  // namespace vlmx
