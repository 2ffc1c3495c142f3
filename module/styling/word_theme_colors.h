// The theme colours of a Word document, as the colour decoding asks for them.
#pragma once

#include "module/styling/word_color.h"
#include "platform/com/dispatch_client.h"

namespace vlmx {

/// Reads scheme colours through the document's DocumentTheme and its ThemeColorScheme; a failing
/// Word call throws com::Error.
class WordThemeColors : public ThemeColorLookup {
 public:
  explicit WordThemeColors(com::Dispatch document) : document_(std::move(document)) {}
  uint32_t SchemeColorRgb(int32_t schemeIndex) const override;

 private:
  com::Dispatch document_;
};

}  // namespace vlmx
