// The heading detector's answers to the title and subtitle search.
#include <cstring>
#include <string>

#include "module/detectors/heading_detector.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/whitespace_queries.h"
#include "module/tagging/rework/structure_edits.h"

namespace vlmx {

namespace {

/// How much larger than body text a title must be, by how it stands out besides its size.
constexpr double kCentredOrBoldFactor = 1.15;
constexpr double kPlainFactor = 1.5;
/// How much larger than body text a subtitle must be that is not centred like its title.
constexpr double kBoldSubtitleFactor = 1.5;
constexpr double kSubtitleFactor = 1.8;

bool IsCentred(const ElementFont& font) { return (font.align & heading_align::Center) != 0; }

}  // namespace

bool CHeadingDetector::LooksLikeHeading(pdf::Element element) {
  ElementFont font;
  GetElementFontInfo(element, CurrentDynamicView(), &font.size, &font.bold, &font.align);
  if (MatchesHeadingPattern(element)) {
    const char* name = AtomText(TypeOf(element));
    const std::string topName = "H" + std::to_string(topLevel);
    if (name != nullptr && topName == name && IsCentred(font)) return true;
  } else if (!ruledOut.empty() && ruledOut.front().element == element) {
    return true;
  }
  if (IsCentred(font) && font.bold) return font.size > bodySize;
  if (IsCentred(font) || font.bold) return font.size > kCentredOrBoldFactor * bodySize;
  return font.size > kPlainFactor * bodySize;
}

bool CHeadingDetector::IsLowerHeadingThan(pdf::Element element, pdf::Element reference) {
  ElementFont title;
  ElementFont font;
  GetElementFontInfo(reference, CurrentDynamicView(), &title.size, &title.bold, &title.align);
  GetElementFontInfo(element, CurrentDynamicView(), &font.size, &font.bold, &font.align);
  if (font.size >= title.size) return false;
  if (IsCentred(font) && IsCentred(title)) return font.size >= bodySize;
  return font.size > bodySize * (font.bold && title.bold ? kBoldSubtitleFactor : kSubtitleFactor);
}

}  // namespace vlmx
