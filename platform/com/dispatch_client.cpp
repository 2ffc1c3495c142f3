#include "platform/com/dispatch_client.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/com/ascii_case.h"
#include "platform/win/text.h"

namespace com::client {
namespace {

// Ids depend on the class that implements the object, not on the object: one lookup per
// class and name serves every object of it.
class DispIdCache {
 public:
  static DispIdCache& Instance() {
    static DispIdCache cache;
    return cache;
  }

  bool Find(const std::type_index& type, const std::u16string& name, DISPID* id) const {
    std::shared_lock lock(mutex_);
    const auto found = ids_.find({type, name});
    if (found == ids_.end()) return false;
    *id = found->second;
    return true;
  }

  void Store(const std::type_index& type, std::u16string name, DISPID id) {
    std::unique_lock lock(mutex_);
    ids_.emplace(std::make_pair(type, std::move(name)), id);
  }

 private:
  mutable std::shared_mutex mutex_;
  std::map<std::pair<std::type_index, std::u16string>, DISPID> ids_;
};

std::string MemberText(std::u16string_view name, DISPID id) {
  return name.empty() ? "member " + std::to_string(id) : win::Utf16ToUtf8(name);
}

IDispatch* Required(IDispatch* object, std::u16string_view name, DISPID id) {
  if (object == nullptr) throw Error(E_POINTER, MemberText(name, id) + ": call on a null object");
  return object;
}

// The failure of an Invoke as an exception; an exception record carries the member's own code.
[[noreturn]] void ThrowInvokeFailure(HRESULT hr, EXCEPINFO& info, std::u16string_view name, DISPID id) {
  const HRESULT code = hr == DISP_E_EXCEPTION && FAILED(info.scode) ? info.scode : hr;
  std::string message = MemberText(name, id);
  if (hr == DISP_E_EXCEPTION && info.bstrDescription != nullptr) {
    message += ": " + win::Utf16ToUtf8(Bstr::Adopt(info.bstrDescription).View());
    info.bstrDescription = nullptr;
  }
  ClearExcepInfo(&info);
  throw Error(code, message);
}

// The VARIANTARG block: named value first, then the arguments from last to first.
std::vector<VARIANT> ArgumentBlock(std::span<const VARIANT* const> arguments, const VARIANT* putValue) {
  std::vector<VARIANT> block;
  block.reserve(arguments.size() + 1);
  if (putValue != nullptr) block.push_back(*putValue);
  for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) block.push_back(**it);
  return block;
}

}  // namespace

Variant InvokeChecked(IDispatch* object, DISPID id, std::u16string_view name, uint16_t flags,
                      std::span<const VARIANT* const> arguments, const VARIANT* putValue) {
  Required(object, name, id);
  // The block holds shallow copies: the packed arguments keep ownership.
  std::vector<VARIANT> block = ArgumentBlock(arguments, putValue);
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{block.data(), putValue ? &named : nullptr, static_cast<uint32_t>(block.size()),
                    putValue ? 1u : 0u};
  Variant result;
  EXCEPINFO info;
  const HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    putValue ? nullptr : result.Out(), &info, nullptr);
  if (FAILED(hr)) ThrowInvokeFailure(hr, info, name, id);
  ClearExcepInfo(&info);
  return result;
}

DISPID CachedIdOf(IDispatch* object, std::u16string_view name) {
  Required(object, name, DISPID_UNKNOWN);
  const std::type_index type(typeid(*object));
  std::u16string folded = FoldAsciiCase(name);
  DISPID id = DISPID_UNKNOWN;
  if (DispIdCache::Instance().Find(type, folded, &id)) return id;
  const std::u16string text(name);
  const char16_t* names[] = {text.c_str()};
  const HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) throw Error(hr, MemberText(name, DISPID_UNKNOWN) + ": no such member");
  DispIdCache::Instance().Store(type, std::move(folded), id);
  return id;
}

void ThrowResultError(std::u16string_view name, const Error& error) {
  throw Error(error.Code(), MemberText(name, DISPID_UNKNOWN) + ": " + error.Message());
}

}  // namespace com::client
