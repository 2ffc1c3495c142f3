// PageTagRecord: the page of the printed output that the page tagging of the print route is
// working on, with the same page of the comparison print, the Word page setup of its section,
// its shapes, a raster of colour ids and the containers that the artifact and paragraph steps
// build. The link pass of the printed pages uses the same record with a lighter open and close.
#pragma once

#include <cstdint>
#include <vector>

#include "module/tagging/print/compare_fills.h"
#include "module/tagging/print/compared_runs.h"
#include "platform/pdf/handles.h"
#include "platform/word/forward.h"

namespace vlmx {

class CInlineShape;
class CNonInlineShape;
class CSpan;
class CStructElem;
class PageRegion;
struct PageBackgroundInfo;
struct WatermarkInfo;

/// A text run of a content object, by its object and index, with the run's box.
struct ContentElementRef {
  pdf::ContentObject object;  ///< Null in the reset state.
  int32_t index = -1;
  float box[4] = {-1.0f, -1.0f, -1.0f, -1.0f};  ///< left, top, right, bottom.

  /// Refers to a run with its box; a null object gives the reset state.
  void Set(pdf::ContentObject text, int32_t run, float left, float top, float right, float bottom);
  /// Back to the reset state.
  void Reset();
  /// Whether a corner of the box (x0, y0)-(x1, y1) lies strictly inside the stored box (y up).
  bool HasCornerInside(float x0, float y0, float x1, float y1) const;
};

/// One row table of a raster plane: a row pointer per sample row into one zeroed block.
using RasterPlane = uint8_t**;

/// The record of the page being tagged; the preparation context points to it meanwhile. Plain
/// fields; the page steps read and write them as their owners say. Host handles are released by
/// ReleasePage or ClosePage; the raster is freed with the record in any case.
struct PageTagRecord {
  PageTagRecord() = default;
  ~PageTagRecord();
  PageTagRecord(const PageTagRecord&) = delete;
  PageTagRecord& operator=(const PageTagRecord&) = delete;

  /// Stores the 0-based page index.
  void SetPageIndex(int32_t index) { m_pageIndex = index; }
  /// Structure pass: acquires both prints of the page, reads its geometry and the Word page
  /// setup of its section, takes its shapes and allocates the raster. Host errors and the
  /// undo list's Word errors pass to the caller.
  void PreparePage();
  /// Structure pass: releases both pages and contents (the walk wrote the page back), the
  /// raster and the rebuilt content. Safe on a record whose preparation failed half way.
  void ReleasePage();
  /// Link pass: acquires the output page and reads its geometry; no Word access, no raster.
  void OpenPage();
  /// Link pass: writes the page's content back and releases it.
  void ClosePage();
  /// Called after the page walk; nothing is left to do there.
  void FinishPage() {}
  /// Allocates the three zeroed planes of the colour-id raster from the media box.
  void AllocateRaster();
  /// Writes the "BBox" of the header, footer and watermark artifacts that were made.
  void WriteArtifactBBoxes();
  /// Whether the region pass may reorder the page: not on a landscape section whose footer
  /// artifact shares the page with a floating shape inside the bottom margin band.
  bool ShouldRunRegionPass() const;

  int32_t m_pageIndex = -1;               ///< 0-based; -1 while no page is open.
  pdf::Page m_page;                       ///< The page of the output document.
  pdf::Content m_pageContent;             ///< Its content, read by the walker and refilled at the end.
  pdf::Page m_comparePage;                ///< The same page of the comparison print (structure pass).
  pdf::Content m_compareContent;          ///< Its content; read only.
  uint16_t m_rotation = 0;                ///< Degrees; 90 also for a landscape section on an unturned page.
  pdf::Content m_outputContent;           ///< The rebuilt page, in order: containers and objects.
  pdf::ContentObject m_printingSource;    ///< Text object of the printing artifacts' source.
  pdf::ContentObject m_printingHolder;    ///< Text object holding the printing artifacts.
  pdf::Content m_layoutArtifact;          ///< Content of the open artifact of unclaimed lines and fills.
  int32_t m_layoutArtifactEnd = -1;       ///< m_outputContent's object count when it took its last object.
  pdf::Object m_currentElement;           ///< Element of the container the shape steps filled last.
  pdf::ContentObject m_currentContainer;  ///< That container; reset with m_currentElement.
  pdf::ContentObject m_outlineContainer;  ///< The page's "Outline" container.
  CSpan* m_outlineSpan = nullptr;         ///< The outline span m_outlineContainer belongs to.
  ContentElementRef m_lastRun;            ///< The text run tagged last.
  int32_t m_pageHeight = 0;               ///< Top of the media box, points, truncated.
  int32_t m_pageWidth = 0;                ///< Right of the media box, points, truncated.
  int32_t m_wordPageHeight = -1;          ///< Word's page height on custom paper, else -1.
  int32_t m_wordPageWidth = -1;           ///< Word's page width on custom paper, else -1.
  int32_t m_paragraphStartIndex = 0;      ///< Paragraph that received a run last.
  int64_t m_lastParagraphIndex = 0;       ///< Element index of the colour looked up last (table 0).
  int32_t m_topMargin = 0;                ///< Word top margin of the page's section, 16.16.
  int32_t m_bottomMargin = 0;             ///< Word bottom margin of the page's section, 16.16.
  pdf::ContentObject m_headerArtifact;    ///< Header artifact container ("BBox" at the page's end).
  pdf::ContentObject m_footerArtifact;    ///< Footer artifact container ("BBox" at the page's end).
  pdf::Content m_headerArtifactContent;
  pdf::Content m_footerArtifactContent;
  pdf::ContentObject m_headerGroupContainer;
  pdf::ContentObject m_footerGroupContainer;
  pdf::Content m_headerGroupContent;
  pdf::Content m_footerGroupContent;
  pdf::ContentObject m_watermarkArtifact;  ///< Watermark artifact container ("BBox" at the end).
  pdf::Content m_watermarkArtifactContent;
  pdf::Content m_watermarkGroupContent;
  WatermarkInfo* m_watermarkInfo = nullptr;        ///< The context's; never freed here.
  PageBackgroundInfo* m_backgroundInfo = nullptr;  ///< The context's; never freed here.
  pdf::ContentObject m_watermarkGroupContainer;
  pdf::ContentObject m_headerHolder;  ///< Text object of the header's runs.
  pdf::ContentObject m_footerHolder;  ///< Text object of the footer's runs.
  int32_t m_bodyStartObject = 0;      ///< Body range start: object index in m_pageContent ...
  int32_t m_bodyStartChar = 0;        ///< ... character index ...
  int32_t m_bodyStartRun = 0;         ///< ... and run index in that object.
  int32_t m_bodyEndObject = 0;        ///< Body range end, same meaning.
  int32_t m_bodyEndChar = 0;
  int32_t m_bodyEndRun = 0;
  int32_t m_bodyStartCompareRun = 0;   ///< Start run of the body range in m_compareContent.
  int32_t m_bodyEndCompareObject = 0;  ///< End of the body range in m_compareContent.
  int32_t m_bodyEndCompareRun = 0;
  RasterPlane m_rasterRed = nullptr;  ///< Byte planes of the colour-id raster.
  RasterPlane m_rasterGreen = nullptr;
  RasterPlane m_rasterBlue = nullptr;
  ComparedRuns m_comparedRuns;      ///< The runs the raster was painted from.
  int32_t m_rasterWidthInches = 0;  ///< Page width in whole inches, plus one.
  int32_t m_rasterHeightInches = 0;
  int32_t m_rasterDpi = 0;                      ///< 72: one sample per point.
  int32_t m_rasterWidth = 0;                    ///< Samples per row.
  int32_t m_rasterHeight = 0;                   ///< Rows.
  bool m_multiColumn = false;                   ///< A section with more than one text column is on the page.
  int32_t m_orientation = 0;                    ///< The section's orientation: 1 landscape, 0 portrait.
  CStructElem* m_previousElement = nullptr;     ///< Tagged before m_lastTaggedElement.
  CInlineShape* m_inlineShapes = nullptr;       ///< First inline shape of the page (a list).
  CNonInlineShape* m_floatingShapes = nullptr;  ///< First floating shape of the page (a list).
  std::vector<PageRegion*> m_regions;           ///< The page's region records.
  bool m_runsChanged = false;                   ///< The run being examined was (to be) split.
  int32_t m_compareScanIndex = 0;               ///< Next comparison object of the fill scan.
  int32_t m_lastShapeFillColour = 0;            ///< Shape-fill colour found last by that scan.
  CompareFills m_compareFills;                  ///< The comparison objects that scan reads, once.
  CStructElem* m_lastTaggedElement = nullptr;   ///< Paragraph or shape object tagged last.
  int32_t m_footerGraphics = 0;                 ///< Flag of the footer's graphics.
  int32_t m_printingArtifacts = 0;              ///< Flag of the printing artifacts.

 private:
  void AcquireComparisonPage();
  void AcquireOutputPage();
  void ReadPageGeometry();
  void ReadSectionPageSetup();
  void ScanForTextColumns(const word::Range& section);
  void TakePageShapes();
  void RescaleShapesForCustomPaper();
  void FreeRaster();
};

/// Writes the container's bounding box as its "BBox" [left bottom right top]; a null container
/// is skipped.
void WriteArtifactBBox(pdf::ContentObject container);

/// The section cursor of the page set-up: the 1-based last page of the current Word section
/// (-1 before the first page) and the section's 1-based index (0 before the first page).
extern int32_t g_SectionEndPage;
extern int32_t g_SectionIndex;
/// Puts the section cursor before the first page; each pass calls it before its first page.
void ResetSectionCursor();

}  // namespace vlmx
