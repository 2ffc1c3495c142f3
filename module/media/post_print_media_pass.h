// ProcessDocumentMediaObjects: the annotations left for after printing.
#pragma once

#include "platform/com/hresult.h"

namespace vlmx {

class CConversionContext;
class MediaRecordStore;
class IMediaObjectLocator;
class IEmbeddedPlayerAnnotations;

/// Places the marking's records that the engine never reported (through `locator`, when given)
/// and registers them by page, then writes the annotations of every page's chain of records, and
/// marks the Word document saved. A record whose Word object is not found gets no annotation.
/// Host and COM errors pass to the caller; E_POINTER is raised without a Word document.
com::HRESULT ProcessDocumentMediaObjects(CConversionContext& context, MediaRecordStore& pages,
                                         IMediaObjectLocator* locator, IEmbeddedPlayerAnnotations* players);

}  // namespace vlmx
