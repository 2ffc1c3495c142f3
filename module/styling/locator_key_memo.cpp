/*
 * Caches one locator-to-key conversion; the returned reference is to the member, so a different
 * locator overwrites its text.
 */
#include "module/styling/locator_key_memo.h"

#include "module/capture/scan_text.h"

namespace vlmx {

const std::string& LocatorKeyMemo::KeyOf(std::u16string_view locator) {
  if (filled_ && locator == locator_) return key_;
  key_ = NarrowScanKey(locator);
  locator_.assign(locator);
  filled_ = true;
  return key_;
}

}  // namespace vlmx
