#include "platform/com/dispatch_client.h"

#include <array>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/com/dispid_cache.h"
#include "platform/com/dispid_memo.h"
#include "platform/win/text.h"

namespace com::client {
namespace {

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

// Whether a callee left strings in the exception record; almost none do when they succeed.
bool HoldsStrings(const EXCEPINFO& info) {
  return info.bstrSource != nullptr || info.bstrDescription != nullptr || info.bstrHelpFile != nullptr;
}

// Calls with up to this many arguments build their block on the stack.
constexpr size_t kInlineArguments = 8;

// The VARIANTARG block: named value first, then the arguments from last to first. It holds
// shallow copies: the packed arguments keep ownership.
class ArgumentBlock {
 public:
  ArgumentBlock(std::span<const VARIANT* const> arguments, const VARIANT* putValue) {
    const size_t count = arguments.size() + (putValue != nullptr ? 1 : 0);
    if (count > kInlineArguments) spilled_.resize(count);
    VARIANT* slot = Data();
    if (putValue != nullptr) *slot++ = *putValue;
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) *slot++ = **it;
    size_ = static_cast<uint32_t>(count);
  }
  ArgumentBlock(const ArgumentBlock&) = delete;
  ArgumentBlock& operator=(const ArgumentBlock&) = delete;

  VARIANT* Data() noexcept { return spilled_.empty() ? inline_.data() : spilled_.data(); }
  uint32_t Size() const noexcept { return size_; }

 private:
  std::array<VARIANT, kInlineArguments> inline_;
  std::vector<VARIANT> spilled_;
  uint32_t size_ = 0;
};

// The id from the cache that all threads share, asking the object on a miss.
DISPID SharedIdOf(IDispatch* object, const std::type_info& type, std::u16string_view name) {
  if (const auto cached = DispIdCache::Instance().Find(type, name)) return *cached;
  const std::u16string text(name);
  const char16_t* names[] = {text.c_str()};
  DISPID id = DISPID_UNKNOWN;
  const HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) throw Error(hr, MemberText(name, DISPID_UNKNOWN) + ": no such member");
  DispIdCache::Instance().Store(type, name, id);
  return id;
}

}  // namespace

Variant InvokeChecked(IDispatch* object, DISPID id, std::u16string_view name, uint16_t flags,
                      std::span<const VARIANT* const> arguments, const VARIANT* putValue) {
  Required(object, name, id);
  ArgumentBlock block(arguments, putValue);
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{block.Data(), putValue ? &named : nullptr, block.Size(), putValue ? 1u : 0u};
  Variant result;
  EXCEPINFO info;
  const HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                    putValue ? nullptr : result.Out(), &info, nullptr);
  if (FAILED(hr)) ThrowInvokeFailure(hr, info, name, id);
  if (HoldsStrings(info)) ClearExcepInfo(&info);
  return result;
}

DISPID CachedIdOf(IDispatch* object, std::u16string_view name) {
  Required(object, name, DISPID_UNKNOWN);
  const std::type_info& type = typeid(*object);
  DispIdMemo& memo = DispIdMemo::OfThisThread();
  if (const auto remembered = memo.Find(type, name)) return *remembered;
  const DISPID id = SharedIdOf(object, type, name);
  memo.Store(type, name, id);
  return id;
}

void ThrowResultError(std::u16string_view name, const Error& error) {
  throw Error(error.Code(), MemberText(name, DISPID_UNKNOWN) + ": " + error.Message());
}

}  // namespace com::client
