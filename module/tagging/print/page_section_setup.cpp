// The Word side of a page's set-up: the section the page lies in, its page setup and whether a
// section with text columns shares the page. The section cursor carries from page to page.
#include <optional>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/tagging/print/page_tag_record.h"
#include "module/tagging/print/print_request.h"
#include "platform/com/value_conversion.h"
#include "platform/com/variant.h"
#include "platform/pdf/fixed.h"
#include "platform/word/document.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"
#include "platform/word/selection.h"
#include "platform/word/window.h"

namespace vlmx {

int32_t g_SectionEndPage = -1;
int32_t g_SectionIndex = 0;

void ResetSectionCursor() {
  g_SectionEndPage = -1;
  g_SectionIndex = 0;
}

namespace {

constexpr int32_t kCustomPaperSize = 41;
constexpr int32_t kWord2000 = 9;

word::Document PreparedDocument() { return word::Document(PrintPreparation().document); }

int32_t SectionRecordCount() { return static_cast<int32_t>(PrintPreparation().sections.size()); }

/// The page Word reports for the end of the selection, after `range` was selected.
int32_t SelectedEndPage(const word::Document& document, const word::Range& range) {
  range.Select();
  return com::FromVariant<int32_t>(document.ActiveWindow()
                                       .Selection()
                                       .Information(word::WdInformation::ActiveEndPageNumber)
                                       .ConvertedTo(com::VT_I4));
}

/// The range of the Word section that holds page `page` (1-based), moving the cursor on to the
/// sections that end before it; none when the cursor runs out of sections.
std::optional<word::Range> FindPageSection(const word::Document& document, int32_t page) {
  if (page <= g_SectionEndPage) return document.Sections().Item(g_SectionIndex).Range();
  std::optional<word::Range> range;
  while (g_SectionEndPage < page && g_SectionIndex < SectionRecordCount()) {
    ++g_SectionIndex;
    range = document.Sections().Item(g_SectionIndex).Range();
    g_SectionEndPage = SelectedEndPage(document, *range);
  }
  return range;
}

/// The page of the range's end once selected; the page itself when Word cannot tell.
int32_t SelectedPageOr(const word::Document& document, const word::Range& range, int32_t fallback) {
  return SwallowOr(ErrorKinds::Any, "PreparePage", fallback,
                   [&] { return SelectedEndPage(document, range); });
}

}  // namespace

void PageTagRecord::ReadSectionPageSetup() {
  const word::Document document = PreparedDocument();
  std::optional<word::Range> section;
  Swallow(ErrorKinds::Any, "PreparePage", [&] {
    section = FindPageSection(document, m_pageIndex + 1);
    if (!section) return;
    const word::PageSetup setup = section->PageSetup();
    m_orientation = static_cast<int32_t>(setup.Orientation());
    m_topMargin = pdf::FloatToFixed(static_cast<float>(setup.TopMargin()));
    m_bottomMargin = pdf::FloatToFixed(static_cast<float>(setup.BottomMargin()));
    if (setup.PaperSize() == kCustomPaperSize) {
      m_wordPageHeight = static_cast<int32_t>(setup.PageHeight());
      m_wordPageWidth = static_cast<int32_t>(setup.PageWidth());
    }
  });
  m_multiColumn = false;
  // A section with text columns anywhere in the document asks for the scan on every page.
  if (!PrintPreparation().hasColumns || !section) return;
  if (!Swallow(ErrorKinds::Any, "PreparePage", [&] { ScanForTextColumns(*section); })) m_multiColumn = false;
}

void PageTagRecord::ScanForTextColumns(const word::Range& section) {
  const word::Document document = PreparedDocument();
  const bool clearUndo = PrintRequest().settings.wordMajorVersion >= kWord2000;
  const int32_t page = m_pageIndex + 1;
  for (int32_t i = section.Sections().Item(1).Index(); i <= SectionRecordCount(); ++i) {
    if (clearUndo) document.UndoClear();
    const word::Range range = document.Sections().Item(i).Range();
    const int32_t startPage = SelectedPageOr(document, range.Characters().Item(1), page);
    const int32_t endPage = SelectedPageOr(document, range, page);
    if (startPage > page) return;
    if (range.Sections().Item(1).PageSetup().TextColumns().Count() > 1) {
      m_multiColumn = true;
      return;
    }
    if (endPage > page) return;
  }
}

}  // namespace vlmx
