/*
 * Builds locators in paragraph IDs by three passes that depend on their order.
 * AddParagraphLocators overwrites the whole ID, AddListLocators then adds or replaces the list
 * part, and AddCellLocators appends the cell and table at the end. The ID is the only thing handed
 * from one pass to the next, and the later two skip paragraphs whose ID is empty.
 * NameDocumentElements runs them and turns whatever they throw into E_FAIL.
 */
#include "module/marking/paragraph_locators.h"

#include <string>

#include "module/include/conversion_context.h"
#include "module/include/errors/swallow.h"
#include "module/marking/field_walk.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

// Throws on a missing document; the passes call it inside Swallow, so they report that as E_FAIL.
word::Document DocumentOf(const CConversionContext& context) {
  if (!context.wordDocument) throw com::Error(com::E_POINTER, "no Word document");
  return word::Document(context.wordDocument);
}

/// The paragraph after the `done`-th one of a cell: taken by index after every
/// kFieldIndexStride paragraphs.
word::Paragraph NextCellParagraph(const word::Paragraphs& paragraphs, const word::Paragraph& current,
                                  int32_t done) {
  // Both ways lead to the same paragraph: with 4 done, item 5 is the one after the current.
  if (done % kFieldIndexStride == 0) return paragraphs.Item(done + 1);
  return current.Next();
}

/// Paragraph number `next` of the document: taken by index when it is a multiple of
/// kFieldIndexStride; none past the last.
word::Paragraph NextDocumentParagraph(const word::Paragraphs& paragraphs, const word::Paragraph& current,
                                      int32_t next, int32_t count) {
  // Past the last paragraph Next() gives an empty object, which ends the caller's loop; Item()
  // would fail on that index.
  if (next > count) return current.Next();
  if (next % kFieldIndexStride == 0) return paragraphs.Item(next);
  return current.Next();
}

/// Writes an ID; a paragraph that refuses it keeps its old one.
void WriteId(const word::Paragraph& paragraph, const std::u16string& id) {
  Swallow(ErrorKinds::Com, "NameDocumentElements", [&] { paragraph.SetID(id); });
}

/// The number after `tag` at the start of `text`, read as "P%ld"; the position after it.
bool ReadNumber(const std::u16string& text, size_t& at, char16_t tag, int32_t& number) {
  if (at >= text.size() || text[at] != tag) return false;
  size_t end = at + 1;
  if (end < text.size() && text[end] == u'-') ++end;
  // At least one digit must follow, so "P" or "P-" is refused and `at` stays where it was. Reading
  // 'P' from "P12L3" gives 12 and moves `at` to 3, ready for the 'L'.
  const size_t digits = end;
  while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') ++end;
  if (end == digits) return false;
  number = std::stoi(std::string(text.begin() + at + 1, text.begin() + end));
  at = end;
  return true;
}

void MarkListParagraphs(const word::List& list, int32_t listNumber, bool allParagraphs) {
  const word::Paragraphs paragraphs = list.ListParagraphs();
  const int32_t n = paragraphs.Count();
  word::Paragraph paragraph = n > 0 ? paragraphs.Item(1) : word::Paragraph();
  for (int32_t remaining = n; paragraph && remaining > 0;) {
    const std::u16string id = paragraph.ID();
    if (!id.empty()) WriteId(paragraph, WithListPart(id, listNumber));
    --remaining;
    if (!allParagraphs || remaining == 0) break;
    // Of 5 paragraphs, 4 remain after the first, so the next index is 5 - 4 + 1 = 2. A failed
    // lookup gives an empty paragraph and ends this list only.
    paragraph = SwallowOr(ErrorKinds::Com, "AddListLocators", word::Paragraph(),
                          [&] { return paragraphs.Item(n - remaining + 1); });
  }
}

// The suffix is appended without looking for an earlier one, so the IDs must have been rewritten
// by AddParagraphLocators beforehand.
void MarkCellParagraphs(const word::Cell& cell, const std::u16string& suffix) {
  const word::Paragraphs paragraphs = cell.Range().Paragraphs();
  const int32_t n = paragraphs.Count();
  word::Paragraph paragraph = n > 0 ? paragraphs.First() : word::Paragraph();
  for (int32_t done = 0; paragraph && done < n;) {
    const std::u16string id = paragraph.ID();
    if (!id.empty()) WriteId(paragraph, id + suffix);
    ++done;
    // Stops at the cell's own count, because Next() from its last paragraph would walk on into the
    // following cell.
    if (done < n) paragraph = NextCellParagraph(paragraphs, paragraph, done);
  }
}

void MarkTableCells(const word::Table& table, int32_t tableNumber) {
  const word::Cells cells = table.Range().Cells();
  const int32_t m = cells.Count();
  word::Cell cell = m > 0 ? cells.Item(1) : word::Cell();
  for (int32_t c = 1; cell && c <= m; ++c) {
    // Cells are numbered through the whole table, not by row: in a plain table of three columns,
    // cell 4 opens the second row, and in table 2 it gets "C4T2".
    MarkCellParagraphs(cell, LocatorPart(u'C', c) + LocatorPart(u'T', tableNumber));
    if (c == m) break;
    cell = (c + 1) % kFieldIndexStride == 0 ? cells.Item(c + 1) : cell.Next();
  }
}

}  // namespace

std::u16string LocatorPart(char16_t tag, int32_t number) {
  const std::string digits = std::to_string(number);
  std::u16string part(1, tag);
  part.append(digits.begin(), digits.end());
  return part;
}

std::u16string WithListPart(const std::u16string& id, int32_t list) {
  size_t at = 0;
  int32_t paragraph = 0;
  int32_t oldList = 0;
  const bool hasParagraph = ReadNumber(id, at, u'P', paragraph);
  // The rebuilt ID keeps nothing after the list number: "P3L1C4T2" with list 2 becomes "P3L2".
  // List parts must therefore be written before cell parts.
  if (hasParagraph && ReadNumber(id, at, u'L', oldList) && oldList != 0)
    return LocatorPart(u'P', paragraph) + LocatorPart(u'L', list);
  return id + LocatorPart(u'L', list);
}

com::HRESULT AddParagraphLocators(CConversionContext& context) {
  word::Paragraphs paragraphs;
  // Only fetching the collection is guarded here; a failure in Count or First goes to the caller.
  if (!Swallow(ErrorKinds::Com, "AddParagraphLocators",
               [&] { paragraphs = DocumentOf(context).Paragraphs(); }))
    return com::E_FAIL;
  const int32_t count = paragraphs.Count();
  if (count == 0) return com::S_OK;
  word::Paragraph paragraph = paragraphs.First();
  for (int32_t k = 1; paragraph; ++k) {
    WriteId(paragraph, LocatorPart(u'P', k));
    paragraph = NextDocumentParagraph(paragraphs, paragraph, k + 1, count);
  }
  return com::S_OK;
}

com::HRESULT AddListLocators(CConversionContext& context) {
  word::Lists lists;
  if (!Swallow(ErrorKinds::Com, "AddListLocators", [&] { lists = DocumentOf(context).Lists(); }))
    return com::E_FAIL;
  const bool allParagraphs = IsDynamicPDFCreationActive(context);
  for (int32_t i = 1, n = lists.Count(); i <= n; ++i) MarkListParagraphs(lists.Item(i), i, allParagraphs);
  return com::S_OK;
}

com::HRESULT AddCellLocators(CConversionContext& context) {
  word::Tables tables;
  if (!Swallow(ErrorKinds::Com, "AddCellLocators", [&] { tables = DocumentOf(context).Tables(); }))
    return com::E_FAIL;
  for (int32_t t = 1, n = tables.Count(); t <= n; ++t) MarkTableCells(tables.Item(t), t);
  return com::S_OK;
}

com::HRESULT NameDocumentElements(CConversionContext& context) {
  return SwallowOr(ErrorKinds::Any, "NameDocumentElements", com::E_FAIL, [&] {
    com::HRESULT result = AddParagraphLocators(context);
    if (com::SUCCEEDED(result)) result = AddListLocators(context);
    if (com::SUCCEEDED(result)) result = AddCellLocators(context);
    return result;
  });
}

}  // namespace vlmx
