// ConversionSettings: the add-in's conversion settings as one request reads them.
//
// ReadSettingsFromAddin fills the block at the start of a request; every later step reads the
// block, not the add-in. Booleans read from the add-in are kept sign-extended (true is -1): test
// them for non-zero. Members that no read sets start at the values below.
#pragma once

#include <cstdint>

#include "platform/addin/style_options.h"
#include "platform/com/bstr.h"
#include "platform/com/ptr.h"
#include "platform/com/variant.h"

namespace vlmx {

/// The conversion settings of one request, in the order the add-in's settings are read.
struct ConversionSettings {
  int32_t bookmarkOptionA = 0;        ///< 0x0d: cross-reference bookmarks and links.
  int32_t bookmarkOptionB = 0;        ///< 0x0f: hyperlinks and shape links.
  int32_t bookmarkOptionC = 0;        ///< 0x10: links to other files.
  int32_t footnoteLinks = 0;          ///< 0x11: footnote and endnote links.
  int32_t setting0x8d = 0;            ///< 0x8d: handed to the engine.
  int32_t structurePassSwitch = 1;    ///< Cleared when editing is restricted.
  int32_t headerFooterPresent = 0;    ///< Set by the scans that find headers, media or markers.
  int32_t markerTextTyped = 0;        ///< Set by the marking pass when it typed marker text.
  int32_t driverWord = 0;             ///< Written by the driver, read by the structure steps.
  int32_t linkView = 0;               ///< 0x0e: view of link destinations.
  int32_t tagging = 0;                ///< 0x29: tagged PDF with a structure tree.
  int32_t saveLinearized = 0;         ///< 0x2d.
  int32_t saveMode = 0;               ///< 0x3a.
  int32_t linkBorderWidth = 0;        ///< 0x16.
  int32_t linkBorderStyle = 0;        ///< 0x17: 1 dashed.
  int32_t linkHighlight = 0;          ///< 0x18.
  int32_t linkColor = 0;              ///< 0x19.
  int32_t conformance = 0;            ///< 0x6c: 1-6 PDF/A, 7-8 PDF/X, 0 none.
  int32_t pdfUA = 0;                  ///< 0x91.
  int32_t pdfAConformance = 0;        ///< conformance is a PDF/A level.
  int32_t setting0x54IsFour = 0;      ///< 0x54 equals 4.
  int32_t openPasswordOn = 0;         ///< 0x25.
  int32_t permissionsPasswordOn = 0;  ///< 0x26.
  com::Bstr permissionsPassword;      ///< 0x28.
  com::Bstr openPassword;             ///< 0x27.
  com::Bstr outputPath;               ///< 0x2e.
  int32_t security0x1c = 0;
  int32_t security0x1e = 0;
  int32_t security0x1f = 0;
  int32_t security0x20 = 0;
  int32_t security0x24 = 0;
  int32_t security0x1d = 0;
  int32_t security0x21 = 0;
  int32_t security0x22 = 0;
  int32_t security0x23 = 0;
  int32_t setting0x07 = 0;         ///< 0x07: open the PDF afterwards.
  int32_t attachSource = 0;        ///< 0x2f: attach the Word document.
  int32_t comments = 0;            ///< 0x09: comments become annotations.
  int32_t documentProperties = 0;  ///< 0x0c.
  int32_t reservedA = 0;
  int32_t wordMajorVersion = 0;  ///< Major number of Word's Version.
  com::Bstr printerName;         ///< 0x32.
  com::Bstr printerPort;         ///< 0x33.
  com::Bstr markingText;         ///< Owned by the marking steps.
  int32_t security0x3b = 0;
  int32_t compatibility = 0;  ///< 0x3c: PDF compatibility level.
  int32_t dialogRecord = 0;   ///< 0x4d: write dialog records.
  int32_t silent = 0;         ///< 0x4e: no message boxes.
  int32_t progressFlag = 0;   ///< 0x4f: flag of every progress report.
  com::Bstr tempCopyPath;     ///< Owned by the temporary-copy check.
  int32_t reservedB = 0;
  int32_t setting0x56 = 0;  ///< 0x56: detailed tagging.
  int32_t bookmarkOptionIndexed0 = 0;
  int32_t bookmarkOptionIndexed3 = 0;
  int32_t bookmarkPlacement = 0;  ///< Set by the engine step: 0, 1 or 2.
  int32_t bookmarkOptionIndexed0Copy = 0;
  int32_t threeDSupported = 0;
  int32_t richMediaSupported = 0;
  com::Ptr<addin::IAddinStyleOptions> styleOptions;  ///< Method 0x5a.
  com::Variant pageRange;                            ///< Method 0x64: VT_ARRAY|VT_I4 of two pages, or empty.
  int32_t pageRangeGiven = 0;
  int32_t markingMode = 0;    ///< 0x80: 2 through the Selection, 1 and 3 a page range.
  int32_t markingCount1 = 0;  ///< Owned by the marking pass.
  int32_t markingCount2 = 0;  ///< Owned by the marking pass.
  int32_t firstPage = 1;      ///< First page to convert, 1-based.
  int32_t lastPage = -1;      ///< Last page to convert; -1 the end of the document.
  int32_t optionsFlag85 = 0;  ///< The caller's option 85; survives the driver's re-read.
  int32_t driverWord2 = 0;
  int32_t stateWord1 = 1;
  int32_t stateWord2 = 0;
  int32_t securityRequested = 0;   ///< A password is to be set.
  int32_t setting0x62 = 0;         ///< Method 0x62.
  int32_t fieldWord = 0;           ///< Owned by the field marking.
  int32_t hasPlainRefField = 0;    ///< A REF field has none of the switches r, n, w and p.
  uint8_t collectUsageEvents = 0;  ///< 0x87.
  uint8_t dynamicViewOff = 0;      ///< Set by the engine step when the settings rule it out.
};

}  // namespace vlmx
