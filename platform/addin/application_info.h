// The add-in's application-information object (IAddinApplicationInfo).
#pragma once

#include "platform/addin/setting.h"
#include "platform/com/dispatch.h"

namespace addin {

/// Tells the add-in which Office application hosts it.
class IAddinApplicationInfo : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{A4D2D985-A8DC-4BC4-B361-ADBC640D69EB}");

 protected:
  ~IAddinApplicationInfo() = default;
};

namespace application_info {

/// Method: the Word tag, "w" followed by Word's version ("w16.0"); one BSTR argument.
inline constexpr Method SetWordTag{1};

}  // namespace application_info
}  // namespace addin
