/*
 * Creates the "Sect" element of a Word section and writes the section's language and text columns
 * into it. The constructor has to come first, as both writers put their entries on `m_element`.
 * Failures in reading the columns from Word are swallowed and replaced by defaults, while those in
 * reading the language pass to the caller. A section with a single column gets no layout
 * attribute.
 */
#include "module/structmodel/section.h"

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/structmodel/block_element.h"
#include "module/structmodel/element_context.h"
#include "module/structmodel/layout_attribute.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/section_language.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/win/text.h"
#include "platform/word/range.h"
#include "platform/word/sections.h"

namespace vlmx {

namespace {

// Handed over as the `indirect` argument, so that the new objects are stored inside their
// container.
constexpr bool kDirect = false;
/// Used for a column whose width or spacing Word cannot give.
constexpr int32_t kDefaultColumnWidth = 198;
constexpr int32_t kDefaultColumnGap = 36;

struct ColumnValues {
  int32_t width = kDefaultColumnWidth;
  int32_t gap = kDefaultColumnGap;
};

ColumnValues ReadColumn(const word::Section& section, int32_t index) {
  ColumnValues values;
  // Swallowed column by column, so that one failure does not stop the others. If the width is read
  // and the spacing then fails, the width is kept and the gap stays at 36.
  Swallow(ErrorKinds::Any, "WriteSectionColumnAttributes", [&] {
    const word::TextColumn column = section.PageSetup().TextColumns().Item(index);
    values.width = static_cast<int32_t>(column.Width());
    values.gap = static_cast<int32_t>(column.SpaceAfter());
  });
  return values;
}

// One unsigned comparison tests both ends: counts of 0 and 1 wrap to huge values and fail, 2
// becomes 0 and passes, and kWordUndefined lies just above the last count let through.
bool IsMultiColumnCount(int32_t count) { return static_cast<uint32_t>(count - 2) <= kWordUndefined - 3; }

pdf::Object PointNumber(int32_t points) {
  return CallHost(pdf::PdfObj::NewFixed, CurrentObjDocument(), kDirect, points * pdf::kFixedOne);
}

void MarkDocumentMultiColumn() {
  if (g_pConversionContext != nullptr && g_pConversionContext->docPrep)
    g_pConversionContext->docPrep->hasColumns = true;
}

}  // namespace

CSection::CSection() { CreateBlockElement(*this, "Sect"); }

void CSection::SetLanguage(const word::Section& section) {
  const std::string tag = SectionLanguageTag(section.Range().LanguageID());
  if (tag.empty()) return;
  const std::u16string wide = win::Utf8ToUtf16(tag);
  CallHost(pdf::PdfObj::DictPut, m_element, MakeAtom("Lang"),
           MakeCosUtf8String(CurrentObjDocument(), kDirect, wide.c_str()));
}

void WriteSectionColumnAttributes(CSection& object, const word::Section& section) {
  object.m_columnCount = SwallowOr(ErrorKinds::Any, "WriteSectionColumnAttributes", 1,
                                   [&] { return section.PageSetup().TextColumns().Count(); });
  const int32_t count = object.m_columnCount;
  if (!IsMultiColumnCount(count)) return;
  MarkDocumentMultiColumn();
  const pdf::Object attribute = NewLayoutAttribute();
  AddAttributeToElement(object.m_element, attribute);
  const pdf::ObjDocument document = CurrentObjDocument();
  const pdf::Object widths = CallHost(pdf::PdfObj::NewArray, document, kDirect, count);
  const pdf::Object gaps = CallHost(pdf::PdfObj::NewArray, document, kDirect, count);
  for (int32_t i = 0; i < count; ++i) {
    // Word counts columns from 1, the PDF arrays from 0.
    const ColumnValues column = ReadColumn(section, i + 1);
    CallHost(pdf::PdfObj::ArrayInsert, widths, i, PointNumber(column.width));
    // Gaps lie between columns, so three columns give three widths and two gaps.
    if (i < count - 1) CallHost(pdf::PdfObj::ArrayInsert, gaps, i, PointNumber(column.gap));
  }
  PutInteger(attribute, "ColumnCount", count);
  CallHost(pdf::PdfObj::DictPut, attribute, MakeAtom("ColumnWidths"), widths);
  CallHost(pdf::PdfObj::DictPut, attribute, MakeAtom("ColumnGap"), gaps);
}

}  // namespace vlmx
