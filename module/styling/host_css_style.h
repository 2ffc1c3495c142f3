// The CSS writers' view of a dynamic-view style handle of the host library.
#pragma once

#include <string_view>

#include "module/styling/css_style.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Writes properties into one host style (FTDocCreationPrivate 11 and 12); a host error becomes
/// StyleHostError.
class HostCssStyle : public CssStyle {
 public:
  explicit HostCssStyle(pdf::ViewStyle style) : style_(style) {}
  void SetTextProperty(std::string_view property, std::string_view text) override;
  void SetLengthProperty(std::string_view property, CssLength length) override;

 private:
  pdf::ViewStyle style_;
};

}  // namespace vlmx
