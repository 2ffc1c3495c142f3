// What element objects take from the request at the moment they create or write an element.
#pragma once

#include "module/structmodel/element_creation.h"

namespace vlmx {

/// The PdfObj document of the current request; throws com::Error(E_POINTER) without one.
pdf::ObjDocument CurrentObjDocument();

/// Whether the current request asks for a PDF/A conformance level.
bool CurrentRequestIsPdfA();

}  // namespace vlmx
