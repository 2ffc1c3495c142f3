// ComputeAnnotPlacement: what a rich-media record needs before its annotation is built.
#pragma once

#include <string>

namespace vlmx {

class CRichMediaData;

/// Copies the conversion's conformance and document and the four files into the record, and
/// turns its box into the annotation rectangle on its page (set by the caller), as the page's
/// rotation asks.
void ComputeAnnotPlacement(CRichMediaData& data, std::u16string playerPath, std::u16string mediaPath,
                           std::u16string skinPath, std::u16string posterPath, float pageHeight);

}  // namespace vlmx
