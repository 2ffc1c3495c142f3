// PrintedPageTagger: the page tagging of the print route as the structure pass drives it, one
// printed page at a time.
#pragma once

#include <cstdint>

namespace vlmx {

struct PageTagRecord;

/// The steps of the page tagging; each may throw the host's or Word's errors, which the
/// structure pass handles per step.
class PrintedPageTagger {
 public:
  virtual ~PrintedPageTagger() = default;

  /// Forgets the running markers of an earlier pass (last page -1, counter 0).
  virtual void ResetRunningMarkers() = 0;
  /// Acquires the page and prepares the record.
  virtual void SetUpStructurePage(PageTagRecord& page) = 0;
  /// Places the page's content into the objects tree, then finishes the walk.
  virtual void WalkPageContent(PageTagRecord& page) = 0;
  /// Attaches the page's tables.
  virtual void TagPageTables(PageTagRecord& page) = 0;
  /// Writes the layout attributes of the page's inline and floating shapes and attaches them.
  virtual void WriteShapeLayoutAttributes(PageTagRecord& page) = 0;
  /// Whether the page's shapes and artifacts need the fix-up pass.
  virtual bool NeedsShapeFixups(const PageTagRecord& page) = 0;
  /// The fix-up pass of the page's shapes and artifacts.
  virtual void TagPageShapesAndArtifacts(PageTagRecord& page) = 0;
  /// Releases what the record holds of the page.
  virtual void ReleaseStructurePage(PageTagRecord& page) = 0;
  /// After the pages: the layout attributes of the tables and lists, and their attachment.
  virtual void WriteTableAndListAttributes() = 0;
};

}  // namespace vlmx
