// A conversion cancelled at any stage leaves nothing behind: no file, and nothing in the
// process-wide tables that would reach the next conversion's PDF.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "module/include/last_error.h"
#include "module/workflow/structure_pass_observer.h"
#include "standins/addin/session_hooks.h"
#include "standins/document/builder/docx_builder.h"
#include "tests/e2e/tagged_route/tagged_route.h"

namespace tagged_route {
namespace {

namespace build = standins::document::build;

/// A document with what the marking and the listener keep between pages: headings for the
/// outline, notes, links, a header and a floating picture.
std::string FullDocument(const std::string& name) {
  return build::DocxBuilder()
      .Header(build::FloatingPicture(name + " logo"))
      .Footer(name + " footer")
      .Heading(1, name + " heading")
      .Paragraph(name + " text", build::Footnote(name + " note"), " ",
                 build::Hyperlink("https://example.org/" + name, name + " link"))
      .Paragraph(build::PageBreak())
      .Heading(2, name + " later heading")
      .Table({{name + " cell", "two"}})
      .Paragraph(name + " end", build::Endnote(name + " endnote"))
      .Bytes();
}

/// What the next conversion shows of itself: its tree, outline and annotations.
std::string Outcome(const std::string& pdf) {
  return StructText(pdf) +
         Python(pdf,
                "def walk(item):\n"
                "  while item is not None:\n"
                "    print(str(item.Title))\n"
                "    if '/First' in item: walk(item.First)\n"
                "    item = item.get('/Next')\n"
                "walk(pdf.Root.Outlines.get('/First') if '/Outlines' in pdf.Root else None)\n"
                "for page in pdf.pages:\n"
                "  for a in page.get('/Annots', []): print(a.Subtype, [round(float(v)) for v in a.Rect])\n")
             .output;
}

/// Asks for a cancel at the first progress report whose status text begins with `text` (any
/// report for an empty text), for the life of the object.
class CancelAt {
 public:
  explicit CancelAt(std::string_view text) : text_(text.begin(), text.end()) {
    standins::addin::SetProgressObserver([this](float, std::u16string_view shown) {
      if (shown.starts_with(text_)) standins::addin::RequestCancel();
    });
  }
  ~CancelAt() {
    standins::addin::SetProgressObserver(nullptr);
    standins::addin::ClearCancel();
  }
  CancelAt(const CancelAt&) = delete;
  CancelAt& operator=(const CancelAt&) = delete;

 private:
  std::u16string text_;
};

/// Where a conversion is cancelled, and whether its structure pass saw the cancel.
struct Stage {
  const char* statusText;
  bool inStructurePass;
};

class Cancel : public ::testing::TestWithParam<Stage> {
 protected:
  void SetUp() override {
    if (!HasPikepdf()) GTEST_SKIP() << "pikepdf is not installed";
  }
  TaggedRoute route;
};

TEST_P(Cancel, LeavesNothingForTheNextConversion) {
  const std::string next = FullDocument("second");
  ASSERT_EQ(route.Convert(next), vlmx::last_error::Success);
  const std::string alone = Outcome(route.Pdf());
  {
    std::vector<com::HRESULT> passes;
    const vlmx::StructurePassObserver previous =
        vlmx::SetStructurePassObserver([&](com::HRESULT result, const auto&) { passes.push_back(result); });
    const CancelAt cancel(GetParam().statusText);
    EXPECT_EQ(route.Convert(FullDocument("first")), vlmx::last_error::Cancelled);
    vlmx::SetStructurePassObserver(previous);
    EXPECT_FALSE(std::filesystem::exists(route.Pdf()));
    EXPECT_EQ(passes, GetParam().inStructurePass ? std::vector<com::HRESULT>{com::E_ABORT}
                                                 : std::vector<com::HRESULT>{});
  }
  ASSERT_EQ(route.Convert(next), vlmx::last_error::Success);
  EXPECT_EQ(Outcome(route.Pdf()), alone);
}

// The marking pass's first report, the engine's pages and the structure pass.
INSTANTIATE_TEST_SUITE_P(Stages, Cancel,
                         ::testing::Values(Stage{"", false}, Stage{"Converting", false},
                                           Stage{"Tagging", true}));

}  // namespace
}  // namespace tagged_route
