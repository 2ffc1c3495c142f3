// The marking pass of the engine route: the Word document prepared for the engine's print with
// paragraph locators, media marks, locked fields, bookmark markers, formatting-run markers and
// note references.
#pragma once

#include "platform/word/forward.h"

namespace vlmx {

class CConversionContext;
class DocPrepContext;

/// Prepares the request's Word document for the engine print; makes the request's preparation
/// context. A cancel sets g_nLastError to -2; the Word state the pass changes (screen updating)
/// is put back on every way out. Word's failures outside the steps that swallow them throw.
void PreprocessForEmf(CConversionContext& context);

/// Superscript ("P"), subscript ("R"), struck and double-struck ("S") runs, each searched from
/// the start of the story, while no cancel is recorded.
void MarkFontAttributeRuns(DocPrepContext& context, const word::Selection& selection);

/// Underlined runs ("U") for each underline style of the list, then outlined runs ("O").
void MarkUnderlineAndOutlineRuns(DocPrepContext& context, const word::Selection& selection);

/// Deletes the USERNAME and FILENAME fields of every header and footer; Word's failures end the
/// step quietly.
void RemoveHeaderFooterNameFields(DocPrepContext& context);

}  // namespace vlmx
