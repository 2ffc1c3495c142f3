// The export of the print route's last step, with the page tagging of the printed pages.
#include <stdexcept>
#include <string>

#include "module/include/exports.h"
#include "module/tagging/print/printed_page_tagger.h"
#include "module/workflow/create_structure.h"

namespace vlmx {
namespace {

// The page steps are not part of this build yet: every page fails, so the structure pass ends
// with -1 and nothing is saved, as for any page that cannot be tagged.
class MissingPageTagger : public PrintedPageTagger {
 public:
  void ResetRunningMarkers() override {}
  void SetUpStructurePage(PageTagRecord&) override { Missing(); }
  void WalkPageContent(PageTagRecord&) override { Missing(); }
  void TagPageTables(PageTagRecord&) override { Missing(); }
  void WriteShapeLayoutAttributes(PageTagRecord&) override { Missing(); }
  bool NeedsShapeFixups(const PageTagRecord&) override { return false; }
  void TagPageShapesAndArtifacts(PageTagRecord&) override { Missing(); }
  void ReleaseStructurePage(PageTagRecord&) override {}
  void WriteTableAndListAttributes() override { Missing(); }

 private:
  [[noreturn]] static void Missing() {
    throw std::logic_error("the printed pages cannot be tagged in this build");
  }
};

}  // namespace
}  // namespace vlmx

VLMX_EXPORT void VellumixCreateStructure(const char16_t* outputPath, const char16_t* secondPdfPath) {
  vlmx::MissingPageTagger tagger;
  vlmx::CreateStructure(outputPath != nullptr ? outputPath : u"",
                        secondPdfPath != nullptr ? secondPdfPath : u"", tagger);
}
