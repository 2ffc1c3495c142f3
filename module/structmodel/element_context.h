// What element objects take from the request at the moment they create or write an element.
#pragma once

#include "module/structmodel/element_creation.h"
#include "module/structmodel/style_type_names.h"

namespace vlmx {

/// The PdfObj document of the current request; throws com::Error(E_POINTER) without one.
pdf::ObjDocument CurrentObjDocument();

/// Whether the current request asks for a PDF/A conformance level.
bool CurrentRequestIsPdfA();

/// The add-in's UI language index of the current request, asked when called (method 4 of its
/// strings object); the asking throws com::Error(E_POINTER) when the request holds no strings.
UiLanguageSource RequestUiLanguage();

}  // namespace vlmx
