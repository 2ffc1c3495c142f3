// Object creation by ProgID and CLSID, from factories that the stand-ins register.
#pragma once

#include <functional>
#include <string_view>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "platform/com/ptr.h"
#include "platform/com/types.h"
#include "platform/com/unknown.h"

namespace com {

/// Makes one new object; may throw (com::Error keeps its code, other errors become E_FAIL).
using ClassFactory = std::function<Ptr<IUnknown>()>;

/// Registers a class under its ProgID (compared without case) and CLSID, replacing what was
/// registered under either. Safe from any thread.
void RegisterClassFactory(std::u16string_view progId, const CLSID& clsid, ClassFactory factory);
/// Removes a class by ProgID, so that creating it fails as on a machine without it.
void RevokeClassFactory(std::u16string_view progId);

/// The CLSID of a ProgID; CO_E_CLASSSTRING when none is registered.
HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid);
/// The CLSID of "{...}" text or of a registered ProgID; CO_E_CLASSSTRING otherwise.
HRESULT CLSIDFromString(const char16_t* text, CLSID* clsid);
/// Creates an object of a registered class as interface `iid`. REGDB_E_CLASSNOTREG for an
/// unknown class, CLASS_E_NOAGGREGATION when `outer` is given.
HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t context, const IID& iid,
                         void** object);
/// Puts an object into its running state; every object here is running once created.
HRESULT OleRun(IUnknown* object);

/// Creates an object by ProgID as interface `I`; throws com::Error on failure.
template <typename I>
Ptr<I> CreateInstance(std::u16string_view progId);

/// Registers a class for its lifetime and puts back whatever the ProgID named before.
class ScopedClassRegistration {
 public:
  ScopedClassRegistration(std::u16string_view progId, const CLSID& clsid, ClassFactory factory);
  ~ScopedClassRegistration();
  ScopedClassRegistration(const ScopedClassRegistration&) = delete;
  ScopedClassRegistration& operator=(const ScopedClassRegistration&) = delete;

 private:
  std::u16string progId_;
  bool hadPrevious_ = false;
  CLSID previousClsid_{};
  ClassFactory previous_;
};

/// The object of a ProgID as IUnknown; throws com::Error.
Ptr<IUnknown> CreateUnknown(std::u16string_view progId);

template <typename I>
Ptr<I> CreateInstance(std::u16string_view progId) {
  return CreateUnknown(progId).As<I>();
}

}  // namespace com
