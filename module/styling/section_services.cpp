// The styler's view of Word's sections: their text columns, their end pages and the section of a
// paragraph.
#include "module/include/errors/swallow.h"
#include "module/styling/dynamic_view_styler.h"
#include "platform/com/error.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

// Both codes passed here ask about the active end of the range, so a range that runs over several
// pages or sections gives the last one.
int32_t InformationOf(const word::Range& range, word::WdInformation code) {
  return range.Get<int32_t>(u"Information", static_cast<int32_t>(code));
}

// Word counts columns from 1. The last column's SpaceAfter is not read: a count of 2 gives two
// records, the second with spaceAfter 0.
std::vector<ColumnRecord> ReadColumns(const word::TextColumns& columns, int32_t count) {
  std::vector<ColumnRecord> records;
  for (int32_t c = 1; c <= count; ++c) {
    const word::TextColumn column = columns.Item(c);
    const int32_t spaceAfter = c < count ? static_cast<int32_t>(column.SpaceAfter()) : 0;
    records.push_back({static_cast<int32_t>(column.Width()), spaceAfter});
  }
  return records;
}

// A section with one column leaves no entry in either list.
void ReadSectionColumns(MultiColumnSections& sections, const word::Section& section, int32_t number) {
  const word::Range range = section.Range();
  const word::TextColumns columns = range.PageSetup().TextColumns();
  const int32_t count = columns.Count();
  if (count <= 1) return;
  const int32_t endPage = InformationOf(range, word::WdInformation::ActiveEndPageNumber);
  // A failed start page costs only that value: -1 is stored and the section is still recorded.
  const int32_t startPage = SwallowOr(ErrorKinds::Com, "CollectSectionColumns start page", -1, [&] {
    return InformationOf(range.Paragraphs().Item(1).Range(), word::WdInformation::ActiveEndPageNumber);
  });
  MultiColumnSectionPages().push_back({number, startPage, endPage, true});
  // try_emplace keeps the columns already held for this number, whereas the page list above gains
  // an entry on each call.
  sections.try_emplace(number, ReadColumns(columns, count));
}

}  // namespace

// Each section has its own guard, so one that fails is left out and the loop goes on with the
// next.
void CDynamicViewStyler::CollectSectionColumns() {
  const word::Sections sections = wordDocument.Sections();
  const int32_t count = sections.Count();
  for (int32_t i = 1; i <= count; ++i)
    Swallow(ErrorKinds::Any, "CollectSectionColumns",
            [&] { ReadSectionColumns(multiColumnSections, sections.Item(i), i); });
}

// Depends on wordSections being set beforehand, since without it the call succeeds with nothing
// read. One guard covers the whole loop: the first failure ends it with E_FAIL, and the pages
// inserted until then stay.
com::HRESULT CDynamicViewStyler::CollectSectionEndPages() {
  if (!wordSections) return com::S_OK;
  return SwallowOr(ErrorKinds::Any, "CollectSectionEndPages", com::E_FAIL, [&] {
    const int32_t count = wordSections.Count();
    for (int32_t i = 1; i <= count; ++i)
      sectionEndPages.insert(
          InformationOf(wordSections.Item(i).Range(), word::WdInformation::ActiveEndPageNumber));
    return com::S_OK;
  });
}

// `section` is written only on success; a null paragraph or an error leaves the caller's value as
// it was.
com::HRESULT CDynamicViewStyler::GetParagraphSectionNumber(int32_t& section,
                                                           const word::Paragraph& paragraph) {
  if (!paragraph) return com::E_FAIL;
  return SwallowOr(ErrorKinds::Any, "GetParagraphSectionNumber", com::E_FAIL, [&] {
    section = InformationOf(paragraph.Range(), word::WdInformation::ActiveEndSectionNumber);
    return com::S_OK;
  });
}

}  // namespace vlmx
