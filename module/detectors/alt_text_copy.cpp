/*
 * Copies alternate text as raw bytes, asking the host first for the length and then for the bytes.
 */
#include "module/detectors/alt_text_copy.h"

#include <vector>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

void CopyAltText(pdf::Element source, pdf::Element target) {
  TryHostStep("CopyAltText", [&] {
    if (!CallHost(pdf::StructRead::HasAltText, source)) return;
    const int32_t length = CallHost(pdf::StructRead::AltTextBytes, source, nullptr, 0);
    if (length <= 0) return;
    // The extra zero byte leaves room for a terminator, which the length given to SetAltText
    // excludes.
    std::vector<char> bytes(static_cast<size_t>(length) + 1, '\0');
    CallHost(pdf::StructRead::AltTextBytes, source, bytes.data(), length + 1);
    CallHost(pdf::StructWrite::SetAltText, target, bytes.data(), length);
  });
}

}  // namespace vlmx
