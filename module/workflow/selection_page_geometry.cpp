#include "module/workflow/selection_page_geometry.h"

#include <array>
#include <cmath>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"

namespace vlmx {

namespace {

constexpr int32_t kLetterPaper = 2;
constexpr std::array<int32_t, 8> kStandardPapers = {1, 2, 4, 5, 6, 7, 19, 23};
constexpr int32_t kWordUndefined = 9999999;
constexpr int32_t kLetterHeight = 792;
constexpr int32_t kLetterWidth = 612;
constexpr int32_t kLandscape = 1;
/// Range.Information: the page number of the active end.
constexpr int32_t kInfoPageNumber = 3;
/// The small page that is treated as standard, in points (both bounds included).
constexpr int32_t kSmallSideMin = 361;
constexpr int32_t kSmallSideMax = 384;
constexpr int32_t kLargeSideMin = 457;
constexpr int32_t kLargeSideMax = 480;

com::Dispatch Child(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

com::Dispatch FirstSectionPageSetup(const com::Dispatch& selection) {
  const com::Dispatch section(Child(selection, u"Sections").Get<com::Ptr<com::IDispatch>>(u"Item", 1));
  return Child(section, u"PageSetup");
}

com::Dispatch DocumentPageSetup(const com::Dispatch& selection) {
  return Child(Child(selection, u"Document"), u"PageSetup");
}

int32_t Points(float value) { return static_cast<int32_t>(value); }

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

bool IsSmallStandardPage(int32_t height, int32_t width, bool landscape) {
  if (landscape)
    return InRange(height, kLargeSideMin, kLargeSideMax) && InRange(width, kSmallSideMin, kSmallSideMax);
  return InRange(height, kSmallSideMin, kSmallSideMax) && InRange(width, kLargeSideMin, kLargeSideMax);
}

bool IsLandscape(const com::Dispatch& selection) {
  return FirstSectionPageSetup(selection).Get<int32_t>(u"Orientation") == kLandscape;
}

int32_t HeightOfPageSection(const com::Dispatch& selection) {
  const int32_t page = Child(selection, u"Range").Get<int32_t>(u"Information", kInfoPageNumber);
  if (g_pConversionContext == nullptr) return kLetterHeight;
  const com::Dispatch document(g_pConversionContext->wordDocument);
  const com::Dispatch section(Child(document, u"Sections").Get<com::Ptr<com::IDispatch>>(u"Item", page));
  const int32_t height = Points(Child(section, u"PageSetup").Get<float>(u"PageHeight"));
  return height == kWordUndefined || height == 0 ? kLetterHeight : height;
}

bool UsesDocumentPageSetupForHeight(const com::Dispatch& selection) {
  using word::WdStoryType;
  const auto story = static_cast<WdStoryType>(selection.Get<int32_t>(u"StoryType"));
  if (story == WdStoryType::Endnotes || story == WdStoryType::Footnotes || story == WdStoryType::TextFrame)
    return true;
  return Child(selection, u"Frames").Get<int32_t>(u"Count") > 0;
}

}  // namespace

bool IsSelectionPaperSizeNonStandard(com::Ptr<com::IDispatch> selection) {
  const com::Dispatch current(std::move(selection));
  int32_t paper = kLetterPaper;
  int32_t height = kLetterHeight;
  int32_t width = kLetterWidth;
  Swallow(ErrorKinds::Com, "IsSelectionPaperSizeNonStandard", [&] {
    using word::WdStoryType;
    const auto story = static_cast<WdStoryType>(current.Get<int32_t>(u"StoryType"));
    const bool documentSetup =
        story == WdStoryType::Footnotes || story == WdStoryType::Endnotes || story == WdStoryType::Comments;
    const com::Dispatch setup = documentSetup ? DocumentPageSetup(current) : FirstSectionPageSetup(current);
    paper = setup.Get<int32_t>(u"PaperSize");
    height = Points(setup.Get<float>(u"PageHeight"));
    width = Points(setup.Get<float>(u"PageWidth"));
  });
  for (const int32_t standard : kStandardPapers)
    if (paper == standard) return false;
  return !IsSmallStandardPage(height, width, IsLandscape(current));
}

int32_t GetStoryTypeReference(com::Ptr<com::IDispatch> selection) {
  const com::Dispatch current(std::move(selection));
  return SwallowOr(ErrorKinds::Any, "GetStoryTypeReference", kLetterHeight, [&] {
    const com::Dispatch setup =
        UsesDocumentPageSetupForHeight(current) ? DocumentPageSetup(current) : FirstSectionPageSetup(current);
    const int32_t height = Points(setup.Get<float>(u"PageHeight"));
    return height == kWordUndefined || height == 0 ? HeightOfPageSection(current) : height;
  });
}

int32_t GetSelectionPageWidth(com::Ptr<com::IDispatch> selection) {
  const com::Dispatch current(std::move(selection));
  return SwallowOr(ErrorKinds::Any, "GetSelectionPageWidth", kLetterWidth, [&] {
    const int32_t width = Points(FirstSectionPageSetup(current).Get<float>(u"PageWidth"));
    if (width != 0) return width;
    return Points(Child(Child(current, u"Range"), u"PageSetup").Get<float>(u"PageWidth"));
  });
}

}  // namespace vlmx
