#include "platform/com/member_table.h"

#include <new>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "platform/com/error_observer.h"
#include "platform/win/text.h"

namespace com {
namespace {

constexpr DISPID kFirstAutoDispId = 1000;

// Which kind of a member the flags select; a method and a property get may share a call
// (flags 3), the put kinds are distinct as automation keeps them.
const Invoker* SelectInvoker(const MemberEntry& entry, uint16_t flags) {
  if ((flags & DISPATCH_METHOD) && entry.method) return &entry.method;
  if ((flags & DISPATCH_PROPERTYGET) && entry.get) return &entry.get;
  if ((flags & DISPATCH_PROPERTYPUT) && entry.put) return &entry.put;
  if ((flags & DISPATCH_PROPERTYPUTREF) && entry.putRef) return &entry.putRef;
  return nullptr;
}

bool IsPut(const Invoker* invoker, const MemberEntry& entry) {
  return invoker == &entry.put || invoker == &entry.putRef;
}

// A put passes its value as the one named argument DISPID_PROPERTYPUT; nothing else is named.
HRESULT CheckNamedArguments(const DISPPARAMS& params, bool put) {
  if (params.cNamedArgs > params.cArgs) return E_INVALIDARG;
  if (!put) return params.cNamedArgs == 0 ? S_OK : DISP_E_NONAMEDARGS;
  const bool valueNamed = params.cNamedArgs == 1 && params.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
  return valueNamed ? S_OK : DISP_E_PARAMNOTFOUND;
}

std::string Narrow(std::u16string_view text) { return win::Utf16ToUtf8(text); }

}  // namespace

CallFrame::CallFrame(DISPPARAMS& params, VARIANT* result) noexcept : params_(params), result_(result) {}

VARIANT* CallFrame::Argument(ArgPosition position) const noexcept {
  if (position == kPutValuePosition) return params_.cNamedArgs == 1 ? &params_.rgvarg[0] : nullptr;
  if (position >= PositionalCount()) return nullptr;
  return &params_.rgvarg[RawIndex(position)];
}

void CallFrame::RequirePositional(uint32_t min, uint32_t max) const {
  const uint32_t count = PositionalCount();
  if (count < min || count > max) {
    throw ArgumentError(DISP_E_BADPARAMCOUNT, kNoPosition,
                        "takes " + std::to_string(min) + " to " + std::to_string(max) + " arguments, got " +
                            std::to_string(count));
  }
}

void CallFrame::SetResult(Variant value) noexcept {
  // The caller hands over an empty VARIANT; the result is written over it.
  if (result_ != nullptr) *result_ = value.Detach();
}

uint32_t CallFrame::RawIndex(ArgPosition position) const noexcept {
  if (position == kPutValuePosition) return 0;
  return params_.cArgs - 1 - position;
}

MemberTable::MemberTable(std::u16string_view className, std::vector<MemberEntry> members)
    : className_(className), members_(std::move(members)) {
  AssignIds();
  Index();
}

void MemberTable::AssignIds() {
  std::unordered_set<DISPID> used;
  for (const MemberEntry& entry : members_) {
    if (entry.id != kAutoDispId) used.insert(entry.id);
  }
  DISPID next = kFirstAutoDispId;
  for (MemberEntry& entry : members_) {
    if (entry.id != kAutoDispId) continue;
    while (used.count(next) != 0) ++next;
    entry.id = next++;
  }
}

void MemberTable::Index() {
  for (size_t i = 0; i < members_.size(); ++i) {
    const MemberEntry& entry = members_[i];
    if (!byName_.emplace(entry.name, i).second) {
      throw std::logic_error(Narrow(className_) + " declares member " + Narrow(entry.name) + " twice");
    }
    if (!byId_.emplace(entry.id, i).second) {
      throw std::logic_error(Narrow(className_) + " gives member " + Narrow(entry.name) + " a used id");
    }
  }
}

const MemberEntry* MemberTable::Find(std::u16string_view name) const {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &members_[found->second];
}

const MemberEntry* MemberTable::Find(DISPID id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : &members_[found->second];
}

HRESULT MemberTable::GetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) const {
  if (names == nullptr || ids == nullptr || count == 0) return E_INVALIDARG;
  for (uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const std::u16string_view name = names[0] ? names[0] : u"";
  const MemberEntry* entry = Find(name);
  if (entry == nullptr) {
    ReportGap(ErrorGap::UnknownMember, Narrow(className_), Narrow(name));
    return DISP_E_UNKNOWNNAME;
  }
  ids[0] = entry->id;
  if (count == 1) return S_OK;
  // Arguments are passed by position; no member here knows its parameters by name.
  ReportGap(ErrorGap::UnknownMember, Narrow(className_), Narrow(name) + " with named arguments");
  return DISP_E_UNKNOWNNAME;
}

HRESULT MemberTable::Invoke(void* self, DISPID member, uint16_t flags, DISPPARAMS* params, VARIANT* result,
                            EXCEPINFO* exception, uint32_t* argError) const {
  const MemberEntry* entry = Find(member);
  if (entry == nullptr) {
    ReportGap(ErrorGap::UnknownMember, Narrow(className_), "with id " + std::to_string(member));
    return DISP_E_MEMBERNOTFOUND;
  }
  const Invoker* invoker = SelectInvoker(*entry, flags);
  if (invoker == nullptr) return DISP_E_MEMBERNOTFOUND;
  DISPPARAMS none;
  DISPPARAMS& args = params != nullptr ? *params : none;
  const HRESULT shape = CheckNamedArguments(args, IsPut(invoker, *entry));
  if (FAILED(shape)) return shape;
  CallFrame frame(args, IsPut(invoker, *entry) ? nullptr : result);
  return RunMember(*invoker, *entry, self, frame, exception, argError);
}

HRESULT MemberTable::RunMember(const Invoker& invoker, const MemberEntry& entry, void* self, CallFrame& frame,
                               EXCEPINFO* exception, uint32_t* argError) const {
  try {
    invoker(self, frame);
    return S_OK;
  } catch (const ArgumentError& error) {
    if (argError != nullptr && error.Position() != kNoPosition) *argError = frame.RawIndex(error.Position());
    return error.Code();
  } catch (const Error& error) {
    return Raised(error.Code(), error.Message(), exception);
  } catch (const std::bad_alloc&) {
    return Raised(E_OUTOFMEMORY, "out of memory", exception);
  } catch (const std::exception& error) {
    // Not a COM failure but a fault in the stand-in: make it visible.
    ReportError(ErrorReport{ErrorKind::Other, ErrorGap::None, PlaceOf(entry), error.what(), E_FAIL});
    return Raised(E_FAIL, error.what(), exception);
  } catch (...) {
    ReportError(
        ErrorReport{ErrorKind::Other, ErrorGap::None, PlaceOf(entry), "unknown exception", E_UNEXPECTED});
    return Raised(E_UNEXPECTED, "unknown exception", exception);
  }
}

HRESULT MemberTable::Raised(HRESULT code, const std::string& message, EXCEPINFO* exception) const {
  if (!FAILED(code)) code = E_FAIL;
  if (exception == nullptr) return code;
  // The caller's record is taken as empty, as Invoke's contract has it.
  *exception = EXCEPINFO{};
  exception->scode = code;
  exception->bstrSource = Bstr(className_).Detach();
  exception->bstrDescription = Bstr(win::Utf8ToUtf16(message)).Detach();
  return DISP_E_EXCEPTION;
}

std::string MemberTable::PlaceOf(const MemberEntry& entry) const {
  return Narrow(className_) + "." + Narrow(entry.name);
}

}  // namespace com
