// Word's Information values, converted as the scan reads them.
#pragma once

#include <cstdint>

#include "platform/com/value_conversion.h"
#include "platform/word/text_span.h"

namespace vlmx {

/// Word's value for an undefined measure.
inline constexpr int32_t kWordUndefined = 9999999;

/// Information(kind) as a 32-bit integer; a value that does not convert throws com::Error.
inline int32_t InformationInt(const word::TextSpan& span, word::WdInformation kind) {
  return com::FromVariant<int32_t>(span.Information(kind));
}

/// Information(kind) as a 32-bit float.
inline float InformationFloat(const word::TextSpan& span, word::WdInformation kind) {
  return com::FromVariant<float>(span.Information(kind));
}

}  // namespace vlmx
