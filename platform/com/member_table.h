// Member tables: how a stand-in class declares its members once and gets IDispatch from them.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/com/ascii_case.h"
#include "platform/com/dispatch.h"
#include "platform/com/error.h"
#include "platform/com/variant.h"

namespace com {

/// The position of an argument within a call, in the member's own order from 0.
using ArgPosition = uint32_t;
/// The position of a property put's new value.
inline constexpr ArgPosition kPutValuePosition = UINT32_MAX;
/// No position: the error concerns the call as a whole (e.g. the argument count).
inline constexpr ArgPosition kNoPosition = UINT32_MAX - 1;

/// An argument that could not be given to the member; Invoke returns its code directly and
/// reports the position, as automation does for argument errors.
class ArgumentError : public Error {
 public:
  ArgumentError(HRESULT code, ArgPosition position, std::string_view message = {})
      : Error(code, message), position_(position) {}
  ArgPosition Position() const noexcept { return position_; }

 private:
  ArgPosition position_;
};

/// The arguments and result of one call, in the member's own order.
class CallFrame {
 public:
  CallFrame(DISPPARAMS& params, VARIANT* result) noexcept;

  /// The positional arguments passed (named ones excluded).
  uint32_t PositionalCount() const noexcept { return params_.cArgs - params_.cNamedArgs; }
  /// Argument `position` (or kPutValuePosition); null when the caller passed none there.
  VARIANT* Argument(ArgPosition position) const noexcept;
  /// Throws DISP_E_BADPARAMCOUNT unless between `min` and `max` positional arguments came.
  void RequirePositional(uint32_t min, uint32_t max) const;
  /// Stores the result, when the caller asked for one.
  void SetResult(Variant value) noexcept;
  /// The index into DISPPARAMS::rgvarg of an argument, for Invoke's argument-error index.
  uint32_t RawIndex(ArgPosition position) const noexcept;

 private:
  DISPPARAMS& params_;
  VARIANT* result_;
};

/// Calls one kind of a member on `self` (the implementing object).
using Invoker = std::function<void(void* self, CallFrame& frame)>;

/// A dispatch id that the table assigns itself.
inline constexpr DISPID kAutoDispId = INT32_MIN;

/// One member: its name, its id and the kinds it answers.
struct MemberEntry {
  std::u16string name;
  DISPID id = kAutoDispId;
  Invoker get;
  Invoker put;
  Invoker putRef;
  Invoker method;
};

/// The members of one class, found by name (without case) or id; answers GetIDsOfNames and
/// Invoke for every object of the class. Unknown names and ids are reported as gaps
/// (error_observer.h); what a member throws becomes a failing HRESULT.
class MemberTable {
 public:
  /// Throws std::logic_error when two members share a name or an id.
  MemberTable(std::u16string_view className, std::vector<MemberEntry> members);

  std::u16string_view ClassName() const noexcept { return className_; }
  const MemberEntry* Find(std::u16string_view name) const;
  const MemberEntry* Find(DISPID id) const;

  HRESULT GetIDsOfNames(const char16_t* const* names, uint32_t count, DISPID* ids) const;
  HRESULT Invoke(void* self, DISPID member, uint16_t flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* exception, uint32_t* argError) const;

 private:
  void AssignIds();
  void Index();
  HRESULT RunMember(const Invoker& invoker, const MemberEntry& entry, void* self, CallFrame& frame,
                    EXCEPINFO* exception, uint32_t* argError) const;
  HRESULT Raised(HRESULT code, const std::string& message, EXCEPINFO* exception) const;
  std::string PlaceOf(const MemberEntry& entry) const;

  std::u16string className_;
  std::vector<MemberEntry> members_;
  std::unordered_map<std::u16string, size_t, AsciiCaseHash, AsciiCaseEqual> byName_;
  std::unordered_map<DISPID, size_t> byId_;
};

}  // namespace com
