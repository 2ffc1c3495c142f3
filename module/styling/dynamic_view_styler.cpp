/*
 * Sets up the styler for one structure pass and keeps the small pieces of state that its larger
 * steps share. The constructor stores the bindings, then reads the feature flags, each section's
 * page setup and, if there are equations, their font, so a null Word document is refused first.
 * The engine's counts and element list stay outside the styler, reached through pointers that may
 * be null; the look-ups then answer zero or false.
 */
#include "module/styling/dynamic_view_styler.h"

#include <algorithm>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/logging/feature_flag.h"
#include "module/styling/list_indent_state.h"
#include "module/styling/word_theme_colors.h"
#include "platform/engine/listener.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/word/omaths.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

/// Word's value for a measurement that is undefined or mixed.
constexpr double kWordUndefined = 9999999.0;
/// Title states (the title detection's own bits).
constexpr int32_t kTitleStateStart = 1;
constexpr int32_t kTitleStateAfterTable = 64;
constexpr int32_t kTitleStateTableBit = 8;

// Word's 9999999 for a mixed margin would make the text width hugely negative, so 72 points stand
// in. Fractions are cut off: 70.9 becomes 70.
int32_t MarginOrDefault(double margin) {
  return margin == kWordUndefined ? kDefaultPageMargin : static_cast<int32_t>(margin);
}

// Text width is the page width less both margins: 612 with margins of 72 and 72 gives 468. An
// undefined or zero width yields 468 and the previous section's left margin, without reading this
// section's margins.
SectionPageSetup ReadPageSetup(const word::PageSetup& setup, int32_t previousLeft) {
  const double width = setup.PageWidth();
  if (width == kWordUndefined || width == 0.0) return {kDefaultTextWidth, previousLeft};
  const int32_t left = MarginOrDefault(setup.LeftMargin());
  const int32_t right = MarginOrDefault(setup.RightMargin());
  return {static_cast<int32_t>(width) - (left + right), left};
}

bool HasEquations(const word::Document& document) { return document.Content().OMaths().Count() > 0; }

}  // namespace

// Splits the engine's 64-bit key into the pair that the count map is keyed by; the engine's
// element list is searched with the unsplit key instead.
ListenerKey EngineKeyOf(pdf::Element element) {
  const uint64_t key = engine::ListenerKeyOf(element);
  return {engine::KeyFirst(key), engine::KeySecond(key)};
}

CDynamicViewStyler::CDynamicViewStyler(const StylerBindings& bindings)
    : textBoxStyles(bindings.textBoxStyles),
      textBoxExclusions(bindings.textBoxExclusions),
      pdfDocument(bindings.pdfDocument),
      dynamicView(bindings.dynamicView),
      wordDocument(bindings.wordDocument.Object()),
      wordTables(bindings.wordTables.Object()),
      engineCounts(bindings.engineCounts),
      engineListed(bindings.engineListed),
      theme(std::make_unique<WordThemeColors>(bindings.wordDocument)) {
  if (!wordDocument) throw com::Error(com::E_POINTER, "no Word document for the styler");
  DisableListStyling = static_cast<int16_t>(IsFeatureEnabled(u"DisableListStyling", 1));
  EnableHCTableDetection = static_cast<int16_t>(IsFeatureEnabled(u"EnableHCTableDetection", 0));
  EnableHCFlowchartDetection = static_cast<int16_t>(IsFeatureEnabled(u"EnableHCFlowchartDetection", 0));
  EnableHCAssociatedObjectDetection =
      static_cast<int16_t>(IsFeatureEnabled(u"EnableHCAssociatedObjectDetection", 0));
  EnableStructuredDestination = static_cast<int16_t>(IsFeatureEnabled(u"EnableStructuredDestination", 0));
  ReadSectionPageSetup();
  documentHasEquations = HasEquations(wordDocument);
  // Only documents with equations compare fonts with the equation font.
  if (documentHasEquations) mathFontName = wordDocument.Get<std::u16string>(u"OMathFontName");
}

CDynamicViewStyler::~CDynamicViewStyler() { delete listIndentState; }

void CDynamicViewStyler::ReadSectionPageSetup() {
  const word::Sections sections = wordDocument.Sections();
  const int32_t count = sections.Count();
  int32_t previousLeft = kDefaultPageMargin;
  for (int32_t section = 1; section <= count; ++section) {
    const SectionPageSetup setup = ReadPageSetup(sections.Item(section).PageSetup(), previousLeft);
    // A section already stored keeps its record; the margin is then read back from the map, so a
    // repeated call carries on from the stored values.
    sectionPageSetup.try_emplace(section, setup);
    previousLeft = sectionPageSetup[section].leftMargin;
  }
}

bool CDynamicViewStyler::IsEngineListedElement(pdf::Element element) const {
  if (engineListed == nullptr) return false;
  return std::find(engineListed->begin(), engineListed->end(), engine::ListenerKeyOf(element)) !=
         engineListed->end();
}

void CDynamicViewStyler::AddEngineKey(pdf::Element a, pdf::Element b) {
  if (engineCounts == nullptr) return;
  const auto source = engineCounts->find(EngineKeyOf(b));
  if (source == engineCounts->end()) return;
  const uint32_t count = source->second.value;
  // Without an entry, a starts with b's count; otherwise the counts add up: 3 and 2 give 5, and b
  // keeps its 2.
  auto [target, inserted] = engineCounts->try_emplace(EngineKeyOf(a), ListenerKeyedValue{count, 0});
  if (!inserted) target->second.value += count;
}

int32_t CDynamicViewStyler::EngineCount(pdf::Element element) const {
  if (engineCounts == nullptr) return 0;
  const auto found = engineCounts->find(EngineKeyOf(element));
  return found == engineCounts->end() ? 0 : static_cast<int32_t>(found->second.value);
}

void CDynamicViewStyler::ClearRunRecords() { runRecords.clear(); }

bool CDynamicViewStyler::HasMultiColumnSections() const { return !multiColumnSections.empty(); }

int32_t CDynamicViewStyler::GetSectionColumnCount(int32_t section) const {
  const auto found = multiColumnSections.find(section);
  return found == multiColumnSections.end() ? 1 : static_cast<int32_t>(found->second.size());
}

// While title candidates remain, the subtitle is left untouched even if the element is not among
// them; it is compared only when the list is empty.
void CDynamicViewStyler::ForgetElement(pdf::Element element) {
  if (!titleCandidates.empty()) {
    const auto found = std::find(titleCandidates.begin(), titleCandidates.end(), element);
    if (found != titleCandidates.end()) titleCandidates.erase(found);
    return;
  }
  if (subtitleElement == element) subtitleElement = pdf::Element();
}

void CDynamicViewStyler::AdvanceTitleState() {
  if (titleState == kTitleStateStart) {
    titleState = kTitleStateAfterTable;
    return;
  }
  // For example, 72 (64 with bit 8) becomes 64; a state without the bit stays as it is.
  titleState &= ~kTitleStateTableBit;
}

void CDynamicViewStyler::SetCurrentPage(pdf::Object page, int32_t pageNumber, int32_t pageBefore) {
  currentPage = page;
  currentPageNumber = pageNumber;
  previousPageNumber = pageBefore;
}

}  // namespace vlmx
