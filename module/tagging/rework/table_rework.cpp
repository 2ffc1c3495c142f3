/*
 * Ties a PDF table to a Word table through the locator at the Word cursor, then compares its
 * number with the context's current table to tell a continued part from a new table. Pending
 * paragraphs must be applied before the locator is read, and the comparison must come before
 * OpenNewWordTable replaces the current number.
 */
#include "module/tagging/rework/table_rework.h"

#include <cstdio>
#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/include/host_frame.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/tagging/rework/element_tree_builder.h"
#include "module/tagging/rework/layout_attributes.h"
#include "module/tagging/rework/word_cursor.h"
#include "module/tagging/tagging_context.h"

namespace vlmx {

namespace {

/// The Word table and cell that a table paragraph's locator names.
struct TableLocator {
  int32_t table = 0;
  int32_t cell = 0;
};

/// Reads "P%ldL%ldC%ldT%ld" or "P%ldC%ldT%ld"; nothing for a locator outside a table.
bool ReadTableLocator(const std::u16string& locator, TableLocator& found) {
  // A locator such as "P12" has no "T" and so names no table.
  if (locator.empty() || locator.find(u'T') == std::u16string::npos) return false;
  const std::string text = WideToUtf8(locator.c_str());
  long paragraph = 0, list = 0, cell = 0, table = 0;
  // The "L" picks the pattern: "P7C3T2" has none, so the second one reads cell 3 and table 2. The
  // paragraph and list numbers are read only to get past them.
  if (text.find('L') != std::string::npos)
    std::sscanf(text.c_str(), "P%ldL%ldC%ldT%ld", &paragraph, &list, &cell, &table);
  else
    std::sscanf(text.c_str(), "P%ldC%ldT%ld", &paragraph, &cell, &table);
  found = {static_cast<int32_t>(table), static_cast<int32_t>(cell)};
  return true;
}

int32_t BindToWordTable(TaggingContext& context) {
  MoveWordCursor(context, static_cast<int32_t>(context.m_pendingParagraphs), nullptr);
  // Cleared once applied, so the next step does not move the cursor over the same paragraphs
  // twice.
  context.m_pendingParagraphs = 0;
  TableLocator locator;
  if (!ReadTableLocator(ReadParagraphIdAt(context, -1), locator))
    return static_cast<int32_t>(context.m_currentTable);
  // Reached only with a table locator; without one the former cell number stays.
  context.m_cellNumber = static_cast<uint32_t>(locator.cell);
  return locator.table;
}

void OpenNewWordTable(TaggingContext& context, pdf::Element table, int32_t number, bool* onePage) {
  context.m_currentTable = static_cast<uint32_t>(number);
  if (number == 0) return;
  // Stays false when OpenWordTable fails, so the table is then not taken for a one-page table.
  bool endsOnStartPage = false;
  OpenWordTable(context, number, nullptr, &endsOnStartPage);
  if (onePage != nullptr) *onePage = endsOnStartPage;
  AddBlockLayoutAttribute(context, table, true);
}

void Rework(TaggingContext& context, pdf::Element table, int32_t* tableNumber, bool pageChanged, bool* merge,
            bool* descend, bool* onePage) {
  HostFrame frame;
  const int32_t number = BindToWordTable(context);
  if (tableNumber != nullptr) *tableNumber = number;
  const bool sameTable = number == static_cast<int32_t>(context.m_currentTable);
  // After a page break with table 4 current, a locator ending in "T4" sets merge to true and one
  // ending in "T5" sets it to false. Without a page change the caller's value is left alone.
  if (pageChanged && GetAncestorTypeOrUnknown(context, 1) == GetTableAtom()) *merge = sameTable;
  if (!sameTable) OpenNewWordTable(context, table, number, onePage);
  context.m_rowsOnPage = 0;
  // A continued table is not opened again, so onePage still holds what the caller passed in.
  if (onePage != nullptr && *onePage && descend != nullptr)
    *descend = g_pConversionContext != nullptr && g_pConversionContext->settings.structurePassSwitch != 0;
}

}  // namespace

com::HRESULT ReworkTable(TaggingContext& context, pdf::Element table, int32_t* tableNumber, bool pageChanged,
                         bool* merge, bool* descend, bool* onePage) {
  // Outputs written before an error keep their values, so the result has to be checked first.
  const bool done = Swallow(ErrorKinds::Any, "ReworkTable", [&] {
    Rework(context, table, tableNumber, pageChanged, merge, descend, onePage);
  });
  return done ? com::S_OK : com::E_FAIL;
}

}  // namespace vlmx
