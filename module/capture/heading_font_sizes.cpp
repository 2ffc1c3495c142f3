/*
 * Looks up six heading styles by name in the document and passes each one's font size to the sink
 * under the short key that HeadingStyleKey makes.
 */
#include "module/capture/heading_font_sizes.h"

#include <regex>
#include <set>

#include "module/logging/module_logger.h"
#include "module/tagging/tagging_context.h"
#include "platform/win/text.h"
#include "platform/word/document.h"
#include "platform/word/font.h"
#include "platform/word/styles.h"

namespace vlmx {

namespace {

// Built on the first call and shared afterwards. The set is sorted, so the sink gets H1 first and
// H6 last.
const std::set<std::string>& HeadingStyleNames() {
  static const std::set<std::string> names{"Heading 1", "Heading 2", "Heading 3",
                                           "Heading 4", "Heading 5", "Heading 6"};
  return names;
}

}  // namespace

std::string HeadingStyleKey(const std::string& styleName) {
  // "Heading 3" becomes "H3"; a name without "Heading " comes back unchanged.
  static const std::regex prefix("Heading ", std::regex::ECMAScript);
  return std::regex_replace(styleName, prefix, "H");
}

void CollectHeadingFontSizes(TaggingContext& context, const HeadingFontSizeSink& sink) {
  LogModuleLine(GetModuleLogger(), "Going to collect heading font sizes from MSWord for the document theme");
  const word::Document document(context.m_document.Object());
  for (const std::string& name : HeadingStyleNames()) {
    // The size is read before the sink is tested, so a missing style throws even with an empty
    // sink.
    const float size = document.Styles().Item(win::Utf8ToUtf16(name)).Font().Get<float>(u"Size");
    if (sink) sink(HeadingStyleKey(name), size);
  }
  LogModuleLine(GetModuleLogger(), "Heading font sizes from MSWord for the document theme collected");
}

}  // namespace vlmx
