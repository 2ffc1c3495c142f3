/*
 * Turns the permission settings into a bit mask by starting with everything allowed and clearing
 * what is forbidden, with a separate rule set for short keys.
 */
#include "module/workflow/permission_word.h"

#include "module/workflow/security_settings.h"
#include "platform/pdf/security_record.h"

namespace vlmx {
namespace {

namespace bit = pdf::permission;

void ClearUnless(uint32_t& word, bool allowed, uint32_t mask) {
  if (!allowed) word &= ~mask;
}

}  // namespace

uint32_t PermissionWord(const SecuritySettings& s) {
  uint32_t word = bit::All;
  ClearUnless(word, s.allowChanges, bit::Modify);
  ClearUnless(word, s.allowAnnotations, bit::Annotate);
  if (s.keyLength > kFortyBitKeyLength) {
    ClearUnless(word, s.allowPrinting, bit::Print);
    ClearUnless(word, s.allowCopying, bit::Copy);
    ClearUnless(word, s.allowFormFilling, bit::FillForms);
    ClearUnless(word, s.allowAccessibility, bit::Accessibility);
    ClearUnless(word, s.allowAssembly, bit::Assemble);
    // High-quality printing also needs printing itself, so forbidding printing clears both bits.
    ClearUnless(word, s.allowHighQualityPrinting && s.allowPrinting, bit::HighQualityPrint);
  } else {
    // With a 5-byte key one bit stands for both print settings: printing allowed but high quality
    // refused clears Print altogether.
    ClearUnless(word, s.allowPrinting && s.allowHighQualityPrinting, bit::Print);
    ClearUnless(word, s.allowCopying && s.allowAccessibility, bit::Copy | bit::Accessibility);
  }
  return word;
}

}  // namespace vlmx
