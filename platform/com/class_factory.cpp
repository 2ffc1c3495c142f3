/*
 * Maps ProgIDs to CLSIDs and CLSIDs to factories in one registry shared by the process, and
 * creates objects from it. CreateUnknown resolves a name through CLSIDFromProgID, passes the CLSID
 * to CoCreateInstance and turns a failing HRESULT into a thrown Error. Lookups return copies, so a
 * factory runs after the registry lock is released and may itself register or create classes.
 * ScopedClassRegistration saves what a ProgID named and registers it again at the end, so nested
 * scopes for one ProgID must end in reverse order.
 */
#include "platform/com/class_factory.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>

#include "platform/com/ascii_case.h"
#include "platform/com/error.h"

namespace com {
namespace {

// Orders GUIDs by their raw bytes; the map only needs a consistent order, not the order of their
// text.
struct GuidLess {
  bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }
};

struct ClassEntry {
  CLSID clsid;
  ClassFactory factory;
};

// ProgIDs, like the registry keys they live under, compare without case.
std::u16string FoldedProgId(std::u16string_view progId) { return FoldAsciiCase(progId); }

class ClassRegistry {
 public:
  static ClassRegistry& Instance() {
    static ClassRegistry registry;
    return registry;
  }

  void Register(std::u16string_view progId, const CLSID& clsid, ClassFactory factory) {
    std::unique_lock lock(mutex_);
    // Dropping the old name first also drops a factory that no other ProgID needs, which would
    // otherwise stay behind when the name moves to a new CLSID.
    RemoveLocked(FoldedProgId(progId));
    progIds_[FoldedProgId(progId)] = clsid;
    factories_[clsid] = std::move(factory);
  }

  void Revoke(std::u16string_view progId) {
    std::unique_lock lock(mutex_);
    RemoveLocked(FoldedProgId(progId));
  }

  std::optional<ClassEntry> Find(std::u16string_view progId) const {
    std::shared_lock lock(mutex_);
    const auto id = progIds_.find(FoldedProgId(progId));
    if (id == progIds_.end()) return std::nullopt;
    // at() relies on Register filling both maps under one lock and on RemoveLocked keeping a
    // factory while a name still points to it.
    return ClassEntry{id->second, factories_.at(id->second)};
  }

  ClassFactory FactoryOf(const CLSID& clsid) const {
    std::shared_lock lock(mutex_);
    const auto found = factories_.find(clsid);
    return found == factories_.end() ? ClassFactory() : found->second;
  }

 private:
  void RemoveLocked(const std::u16string& folded) {
    const auto id = progIds_.find(folded);
    if (id == progIds_.end()) return;
    // A copy, because erasing the node destroys the CLSID that id->second refers to.
    const CLSID clsid = id->second;
    progIds_.erase(id);
    // Several ProgIDs (with and without a version) may name one class.
    const bool stillNamed = std::any_of(progIds_.begin(), progIds_.end(),
                                        [&](const auto& entry) { return entry.second == clsid; });
    if (!stillNamed) factories_.erase(clsid);
  }

  mutable std::shared_mutex mutex_;
  std::map<std::u16string, CLSID> progIds_;
  std::map<CLSID, ClassFactory, GuidLess> factories_;
};

// Runs a factory; what it throws becomes a code, since creation reports failure by HRESULT.
HRESULT RunFactory(const ClassFactory& factory, Ptr<IUnknown>* object) {
  try {
    *object = factory();
    return *object ? S_OK : E_FAIL;
  } catch (const Error& error) {
    // An Error holding a success code must not pass for success, as the caller would then use a
    // null object.
    return FAILED(error.Code()) ? error.Code() : E_FAIL;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace

void RegisterClassFactory(std::u16string_view progId, const CLSID& clsid, ClassFactory factory) {
  ClassRegistry::Instance().Register(progId, clsid, std::move(factory));
}

void RevokeClassFactory(std::u16string_view progId) { ClassRegistry::Instance().Revoke(progId); }

HRESULT CLSIDFromProgID(const char16_t* progId, CLSID* clsid) {
  if (progId == nullptr || clsid == nullptr) return E_INVALIDARG;
  const auto entry = ClassRegistry::Instance().Find(progId);
  if (!entry) return CO_E_CLASSSTRING;
  *clsid = entry->clsid;
  return S_OK;
}

HRESULT CLSIDFromString(const char16_t* text, CLSID* clsid) {
  if (text == nullptr || clsid == nullptr) return E_INVALIDARG;
  if (const auto guid = ParseGuid(text)) {
    *clsid = *guid;
    return S_OK;
  }
  return CLSIDFromProgID(text, clsid);
}

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, uint32_t /*context*/, const IID& iid,
                         void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  const ClassFactory factory = ClassRegistry::Instance().FactoryOf(clsid);
  if (!factory) return REGDB_E_CLASSNOTREG;
  Ptr<IUnknown> created;
  const HRESULT hr = RunFactory(factory, &created);
  if (FAILED(hr)) return hr;
  // QueryInterface gives the caller its own reference; an interface the object lacks is reported
  // with the code it returns.
  return created->QueryInterface(iid, object);
}

HRESULT OleRun(IUnknown* object) { return object == nullptr ? E_INVALIDARG : S_OK; }

Ptr<IUnknown> CreateUnknown(std::u16string_view progId) {
  // A string_view need not end in a null, which CLSIDFromProgID relies on, so the name is copied
  // first.
  const std::u16string name(progId);
  CLSID clsid;
  HRESULT hr = CLSIDFromProgID(name.c_str(), &clsid);
  Ptr<IUnknown> object;
  if (SUCCEEDED(hr)) hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IUnknown::Iid, object.OutVoid());
  if (FAILED(hr)) throw Error(hr, u"creating " + name);
  return object;
}

ScopedClassRegistration::ScopedClassRegistration(std::u16string_view progId, const CLSID& clsid,
                                                 ClassFactory factory)
    : progId_(progId) {
  // The lookup must come before registering, which replaces the entry.
  if (auto previous = ClassRegistry::Instance().Find(progId)) {
    hadPrevious_ = true;
    previousClsid_ = previous->clsid;
    previous_ = std::move(previous->factory);
  }
  RegisterClassFactory(progId, clsid, std::move(factory));
}

ScopedClassRegistration::~ScopedClassRegistration() {
  if (hadPrevious_) {
    RegisterClassFactory(progId_, previousClsid_, std::move(previous_));
  } else {
    RevokeClassFactory(progId_);
  }
}

}  // namespace com
