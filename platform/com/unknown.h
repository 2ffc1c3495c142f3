// The base interface of every COM object: reference counting and interface queries.
#pragma once

#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace com {

/// Reference counting and interface discovery; objects delete themselves on the last Release.
class IUnknown {
 public:
  static constexpr IID Iid = GuidFromText("{00000000-0000-0000-C000-000000000046}");

  /// Stores the object as interface `iid` (counting a reference) or null and E_NOINTERFACE.
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  /// Counts one more reference; returns the new count, for diagnostics only.
  virtual uint32_t AddRef() = 0;
  /// Drops one reference; returns the new count, for diagnostics only.
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

}  // namespace com
