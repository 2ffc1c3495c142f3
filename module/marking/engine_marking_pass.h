// The marking pass of the engine route: the Word document prepared for the engine's print with
// paragraph locators, media marks, locked fields, bookmark markers, formatting-run markers and
// note references.
#pragma once

namespace vlmx {

class CConversionContext;
class DocPrepContext;

/// Prepares the request's Word document for the engine print; makes the request's preparation
/// context. A cancel sets g_nLastError to -2; the Word state the pass changes (screen updating)
/// is put back on every way out. Word's failures outside the steps that swallow them throw.
void PreprocessForEmf(CConversionContext& context);

/// Deletes the USERNAME and FILENAME fields of every header and footer; Word's failures end the
/// step quietly.
void RemoveHeaderFooterNameFields(DocPrepContext& context);

}  // namespace vlmx
