// The RichMedia annotation of a CRichMediaData record: settings, content with its embedded
// assets, poster and appearance, and its "Annot" structure element.
#pragma once

#include <cstdint>

#include "platform/pdf/handles.h"

namespace vlmx {

class CRichMediaData;

/// Writes the record's annotation and adds it after the page's last annotation: 1 when it was
/// added, 0 when none was written (a clip or player that cannot be embedded, or no separate clip).
/// Host errors of the poster and appearance are dropped; other host errors pass on.
int32_t BuildRichMediaAnnot(CRichMediaData& data);

/// The settings dictionary; also fills the record's activation dictionary.
pdf::Object BuildRichMediaSettings(CRichMediaData& data);

/// The content dictionary (configurations, assets, views), or the null object when the assets or
/// the configurations cannot be made.
pdf::Object BuildRichMediaContent(CRichMediaData& data);

/// The Configurations array; needs the record's asset names.
pdf::Object BuildRichMediaConfigurations(CRichMediaData& data);

/// The number that the next annotation's "NM" carries; counts for the process.
int32_t NextRichMediaNumber();

}  // namespace vlmx
