// The outline written from the outline entries, read back from the saved file by pikepdf.
#include <gtest/gtest.h>

#include "module/include/last_error.h"
#include "module/marking/marked_element.h"
#include "module/structmodel/bookmarks.h"
#include "module/structmodel/save_pdf.h"
#include "module/workflow/outline_entries.h"
#include "tests/module/structmodel_finish/library_fixture.h"

namespace {

using namespace vlmx;

class BookmarksTest : public finish_test::LibraryTest {
 protected:
  ~BookmarksTest() override {
    PrimaryElementTable.clear();
    OutlineEntryList.clear();
  }
  static void AddHeading(const char16_t* title, int32_t kind, int32_t pagePlusOne) {
    auto element = std::make_unique<MarkedElement>();
    element->paragraphIndex = static_cast<int32_t>(PrimaryElementTable.size());
    element->kind = kind;
    element->pagePlusOne = pagePlusOne;
    element->box = {72, 700, 300, 680};
    element->label = std::make_shared<com::Bstr>(title);
    PrimaryElementTable.push_back(std::move(element));
  }
  /// Each outline item as "depth title page", page -1 for none.
  std::string SavedOutline() {
    context.pdfPath = OutputPath("outline.pdf");
    SavePdfDocument(context, true, nullptr);
    EXPECT_EQ(g_nLastError, last_error::Success);
    const std::string script =
        "import pikepdf\n"
        "pdf = pikepdf.open('" +
        NativePath("outline.pdf") +
        "')\n"
        "def walk(items, depth):\n"
        "  for item in items:\n"
        "    target = item.action.D if item.action is not None else None\n"
        "    page = pdf.pages.index(target[0]) if target is not None else -1\n"
        "    print(depth, item.title, page)\n"
        "    walk(item.children, depth + 1)\n"
        "with pdf.open_outline() as outline:\n"
        "  walk(outline.root, 0)\n";
    return finish_test::RunCommand("/usr/bin/python3 -c \"" + script + "\"").text;
  }
};

TEST_F(BookmarksTest, LevelsNestAndPagesBecomeDestinations) {
  context.pdfDocument = NewDocument(3);
  AddHeading(u"One", 1, 1);
  AddHeading(u"One.a", 2, 2);
  AddHeading(u"One.b", 2, 0);
  AddHeading(u"One.b.i", 3, 3);
  AddHeading(u"Two", 1, 3);
  WriteBookmarks(context);
  EXPECT_TRUE(OutlineEntryList.empty());
  EXPECT_EQ(SavedOutline(), "0 One 0\n1 One.a 1\n1 One.b -1\n2 One.b.i 2\n0 Two 2\n");
}

}  // namespace
