// PageTagRecord: the page of the printed output that the page tagging of the print route is
// working on, with the same page of the comparison print, the Word page setup of its section,
// its shapes, a raster of colour ids and the containers that the artifact and paragraph steps
// build. The link pass of the printed pages uses the same record with a lighter open and close.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/pdf/handles.h"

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
};

/// One row table of a raster plane: a row pointer per sample row into one zeroed block.
using RasterPlane = uint8_t**;

/// The record of the page being tagged; the preparation context points to it meanwhile. Plain
/// fields; the page steps read and write them as their owners say.
struct PageTagRecord {
  int32_t m_pageIndex = -1;               ///< 0-based; -1 while no page is open.
  pdf::Page m_page;                       ///< The page of the output document.
  pdf::Content m_pageContent;             ///< Its content, read by the walker and refilled at the end.
  pdf::Page m_comparePage;                ///< The same page of the comparison print (structure pass).
  pdf::Content m_compareContent;          ///< Its content; read only.
  uint16_t m_rotation = 0;                ///< Degrees; 90 also for a landscape section on an unturned page.
  pdf::Content m_outputContent;           ///< The rebuilt page, in order: containers and objects.
  pdf::ContentObject m_printingSource;    ///< Text object of the printing artifacts' source.
  pdf::ContentObject m_printingHolder;    ///< Text object holding the printing artifacts.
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
  CStructElem* m_lastTaggedElement = nullptr;   ///< Paragraph or shape object tagged last.
  int32_t m_footerGraphics = 0;                 ///< Flag of the footer's graphics.
  int32_t m_printingArtifacts = 0;              ///< Flag of the printing artifacts.
};

}  // namespace vlmx
