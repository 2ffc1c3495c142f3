// CHandCraftedTOCDetector: a table of contents typed by hand (leaders and page numbers, no TOC
// field) on the first pages, found by a line model and confirmed against the headings, then
// rebuilt as a "TOC" whose entries link to their headings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "module/detectors/construct_processor.h"
#include "module/detectors/heading_detector.h"
#include "module/detectors/toc_line_features.h"
#include "module/styling/element_record.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// An entry of the detected block.
struct TocEntry {
  pdf::Element element;
  uint32_t elementNumber = 0;
  uint8_t listItem = 0;
};

/// A line of the run, with whether its only leader is white space.
struct TocLineFlags {
  pdf::Element element;
  bool blankSeparated = false;
};

/// Where a run line's record is: its index in the page's records and the page's index.
struct TocLinePosition {
  size_t record = 0;
  size_t page = 0;
};

/// What the model said of a run line.
struct TocLineClass {
  pdf::Element element;
  double value = 0.0;  ///< 1.0 a contents line, 0.0 another line.
};

/// A heading a contents line may point at; level -1 for one that is tagged already.
struct TocHeading {
  pdf::Element element;
  int16_t level = -1;
};

/// A contents line and the heading it names.
struct TocLink {
  pdf::Element line;
  pdf::Element heading;
};

/// The pages kept for the detection: each page's records without its lists.
extern std::vector<std::vector<ElementRecord>> g_TocPageRecords;

/// The table-of-contents detector of one conversion.
class CHandCraftedTOCDetector : public IHandcraftedConstructProcessor {
 public:
  /// Registers the detector, empties the kept pages and reads whether matches are logged.
  explicit CHandCraftedTOCDetector(HandcraftedConstructManager* manager);

  /// Builds the "TOC" of the accepted entries and links them to their headings.
  void Process(int32_t start, int32_t end) override;

  /// The last zero-based page on which paragraph texts are captured.
  int32_t GetLastTocPage() const { return lastTocPage; }
  /// Takes the page count of the output: three pages or fewer stop the detection, otherwise the
  /// first quarter of the pages is searched.
  void SetPageCount(int32_t count);

  /// Proposes the accepted entries, first to last, as one block.
  void ProposeAcceptedBlock();

  /// Enters the sections' tagged headings and the headings that the heading detector turned down.
  void CollectSectionHeadings(pdf::Document document, pdf::Element root,
                              const std::vector<RuledOutHeading>& ruledOutRecords);

  pdf::Document pdfDocument;
  int16_t stop = 0;
  int32_t lastTocPage = 0;
  int32_t pageCount = 0;
  std::vector<TocLineFeatures> lines;
  std::vector<TocFeatureVector> featureVectors;
  std::vector<TocLineFlags> lineFlags;
  std::map<int32_t, TocLinePosition> linePositions;
  std::map<int32_t, TocLineClass> classes;
  std::vector<RuledOutHeading> ruledOut;
  int32_t firstNumber = -1;
  int32_t lastNumber = -1;
  pdf::Element firstElement;
  pdf::Element lastElement;
  pdf::Element elementBeforeToc;  ///< The kid before the built "TOC"; none when it came first.
  std::vector<TocEntry> entries;
  std::vector<TocLink> links;
  int32_t matched = 0;
  int32_t linked = 0;
  int32_t innerTabRun = 0;
  std::map<int32_t, TocHeading> headings;  ///< By the heading's index among its parent's kids.
  bool dump = false;
};

/// Keeps a page's records (lists left out) while the page lies within the contents pages.
void CollectTOCCandidates(CHandCraftedTOCDetector& detector, const std::vector<ElementRecord>& records,
                          int32_t pageIndex);

/// Scans the kept pages for runs of contents lines and proposes the block of accepted entries.
/// Errors end the detection quietly.
void DetectHandcraftedTOC(CHandCraftedTOCDetector& detector, pdf::Document document);

/// Whether the line's text names the heading's text (page number and leader aside). False on a
/// host error.
bool TextMatchesHeading(const CHandCraftedTOCDetector& detector, pdf::Element heading,
                        std::u16string_view text);

/// Puts a link annotation over a contents line that jumps to the top left corner of the heading
/// (with a structure destination to the heading too) and wraps the line's kids in a "Reference".
void CreateTocLink(pdf::Document document, pdf::Element line, pdf::Element heading);

/// Moves every kid of the line into a new "Reference" element that becomes the line's first kid;
/// after an error the Reference still holds what was moved. Host errors are swallowed.
void WrapLineInReference(pdf::Document document, pdf::Element line);

}  // namespace vlmx
