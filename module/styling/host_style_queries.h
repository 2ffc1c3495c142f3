// The style comparisons' view of an element's dynamic-view style in the host's style store.
#pragma once

#include "module/styling/style_matching.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// Reads query answers and "text-align" of one host style (FTDocCreationPrivate 20 and 13); a
/// host error becomes StyleHostError.
class HostStyleQueries : public StyleQueries {
 public:
  explicit HostStyleQueries(pdf::ViewStyle style) : style_(style) {}
  std::optional<std::string> QueryAnswer(int32_t code) const override;
  bool SameTextAlign(const StyleQueries& other) const override;

 private:
  pdf::Object TextAlign() const;
  pdf::ViewStyle style_;
};

}  // namespace vlmx
