// Paragraph locators: the text in each main-text paragraph's ID that says which paragraph, list
// and table cell it is ("P12", "P12L3", "P12C4T2", "P12L3C4T2"), for the scan and the tagging
// after the engine print.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/hresult.h"

namespace vlmx {

class CConversionContext;

/// Writes "P<n>" into every paragraph's ID, replacing what it held.
com::HRESULT AddParagraphLocators(CConversionContext& context);
/// Adds or replaces the list part "L<i>" of the paragraphs of each list (only the first
/// paragraph of each list while the dynamic view is not being built).
com::HRESULT AddListLocators(CConversionContext& context);
/// Appends "C<c>T<t>" to the non-empty IDs of the paragraphs of each table cell.
com::HRESULT AddCellLocators(CConversionContext& context);
/// The three passes in order, stopping after a failing one; E_FAIL for any exception.
com::HRESULT NameDocumentElements(CConversionContext& context);

/// A locator part: a tag letter and a signed decimal number ("P12").
std::u16string LocatorPart(char16_t tag, int32_t number);
/// A list locator with its list part replaced or appended: "P3L1" with list 2 gives "P3L2".
std::u16string WithListPart(const std::u16string& id, int32_t list);

}  // namespace vlmx
