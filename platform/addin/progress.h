// The add-in's status dialog (IAddinProgress) and its progress export.
#pragma once

#include <cstdint>

#include "platform/addin/setting.h"
#include "platform/com/dispatch.h"

namespace addin {

/// The progress window; its cancelled flag is the module's only news of a cancel.
class IAddinProgress : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{838186E1-56E1-11D2-9758-0060979C3633}");

 protected:
  ~IAddinProgress() = default;
};

namespace progress {

/// The cancelled flag (VT_BOOL); true means the user asked to stop.
inline constexpr Property<bool> Cancelled{1};
/// The bar's position in percent (VT_I4).
inline constexpr Property<int32_t> BarPosition{12};
/// Method: a status text (one BSTR).
inline constexpr Method StatusText{4};
/// Method: the conversion ended short of what was asked (it failed, or it made no dynamic view);
/// the window tells the user. A cancel is the cancelled flag, which this leaves as it is.
inline constexpr Method Abort{5};
/// Method: closes the progress window.
inline constexpr Method Close{6};
/// Method: the document is being closed and opened again after a failure; the window stays up
/// over it, () -> VT_I4 (not read).
inline constexpr Method ReopenNotice{18};
/// Method: opens the progress window, (tag BSTR, BSTR, BSTR, VT_I4) -> VT_I4.
inline constexpr Method Open{11};
/// Method: a usage event, (BSTR, BSTR, BSTR, VT_I4, record VT_VARIANT|VT_BYREF, settings
/// VT_DISPATCH) -> VT_BOOL.
inline constexpr Method UsageEvent{23};

}  // namespace progress

/// The add-in library's export "UpdateProgress": (step, percentage points to advance, status
/// text, status object with a reference for the callee, flag) -> non-zero to stop.
using UpdateProgressFn = int32_t(int32_t step, float percent, const char16_t* text, com::IDispatch* status,
                                 bool flag);
/// The add-in library's export "RunTheInstallerInRepairMode": non-zero when the repair worked.
using RepairFn = int32_t();

inline constexpr char kUpdateProgressExport[] = "UpdateProgress";
inline constexpr char kRepairExport[] = "RunTheInstallerInRepairMode";

}  // namespace addin
