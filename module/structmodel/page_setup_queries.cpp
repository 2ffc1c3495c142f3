/*
 * Reads single page-setup values of a Word range by property name. Each public function supplies a
 * property and a default, and ReadPageSetup tries the range first, then the range's parent, then
 * falls back to the default. COM errors are swallowed on the way, so a caller cannot tell a
 * default from a value that was read.
 */
#include "module/structmodel/page_setup_queries.h"

#include <string_view>

#include "module/include/errors/swallow.h"
#include "platform/word/document.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"

namespace vlmx {

namespace {

constexpr std::string_view kWhere = "PageSetupQuery";

/// A page-setup property of the range, else of its document, else the default.
float ReadPageSetup(const word::Range& range, std::u16string_view property, float fallback) {
  const auto read = [property](const com::Dispatch& setup) {
    return static_cast<float>(setup.Get<double>(property));
  };
  // Assigned only by a read that succeeds, so after two failures it still holds the default.
  float value = fallback;
  if (Swallow(ErrorKinds::Com, kWhere, [&] { value = read(range.Get<com::Dispatch>(u"PageSetup")); }))
    return value;
  Swallow(ErrorKinds::Com, kWhere, [&] { value = read(range.Parent().Get<com::Dispatch>(u"PageSetup")); });
  return value;
}

}  // namespace

// Page sizes default to 0, so a caller that divides by one has to check it first.
float PageHeightOfRange(const word::Range& range) { return ReadPageSetup(range, u"PageHeight", 0.0f); }
float PageWidthOfRange(const word::Range& range) { return ReadPageSetup(range, u"PageWidth", 0.0f); }
float PageSetupLeftMargin(const word::Range& range) {
  return ReadPageSetup(range, u"LeftMargin", kDefaultMargin);
}
float PageSetupRightMargin(const word::Range& range) {
  return ReadPageSetup(range, u"RightMargin", kDefaultMargin);
}
float PageSetupTopMargin(const word::Range& range) {
  return ReadPageSetup(range, u"TopMargin", kDefaultMargin);
}
float PageSetupGutter(const word::Range& range) { return ReadPageSetup(range, u"Gutter", 0.0f); }
// The position is a small whole number, which a float holds exactly, so it can be compared
// directly. The default of 0 is the left side.
float PageSetupGutterPos(const word::Range& range) { return ReadPageSetup(range, u"GutterPos", 0.0f); }

}  // namespace vlmx
