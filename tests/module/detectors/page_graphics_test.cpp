// Loose paths of a page wrapped into "Figure" containers and elements after the page's elements.
#include "module/styling/page_graphics.h"

#include <gtest/gtest.h>

#include <string>

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "module/structmodel/struct_kid.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/ft_doc_creation_private.h"
#include "platform/pdf/page_edit_content.h"
#include "platform/pdf/page_edit_read.h"
#include "platform/pdf/page_edit_write.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "tests/module/detectors/styled_elements.h"

namespace detectors_test {
namespace {

// Acquire, WriteBack and Release of a page's content have to be called with the same client id.
constexpr pdf::ContentClientId kClient = 0;
constexpr int32_t kFill = 1;

// Two pages share one section, so a test can tell whether a page's figures land behind that page's
// elements or merely at the end of the section.
class PageGraphics : public ::testing::Test {
 protected:
  PageGraphics() {
    // The sides are given as left, top, right and bottom in fixed-point numbers; 595 by 842 points
    // is A4 upright.
    const pdf::FixedRect a4{0, 842 * pdf::kFixedOne, 595 * pdf::kFixedOne, 0};
    for (int i = 0; i < 2; ++i)
      pages_[i] = vlmx::CallHost(pdf::DocModel::NewPage, tree_.Document(), pdf::kAfterLast, &a4);
    // The root must exist before the section can be hung under it.
    vlmx::CallHost(pdf::StructWrite::CreateRoot, tree_.Document(), &root_);
    section_ = tree_.Add("Sect", {});
    vlmx::CallHost(pdf::StructWrite::InsertRootKid, root_, section_, pdf::kInsertLast);
  }

  /// Fills a page: a tagged text container with its "P" under the section, then loose paths.
  void Fill(int page, int paths) {
    const pdf::Content content = vlmx::CallHost(pdf::PageEditContent::Acquire, pages_[page], kClient, 0);
    const pdf::ContentObject text =
        vlmx::CallHost(pdf::PageEditWrite::NewContainer, vlmx::MakeAtom("P"), pdf::Object(), true);
    vlmx::CallHost(pdf::PageEditWrite::SetContainerContent, text,
                   vlmx::CallHost(pdf::PageEditWrite::NewContent));
    vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, text);
    // The object is read back from the page after the insertion, and the link below uses this one
    // instead of the handle that was inserted. Index 0 is right only because the page was empty,
    // so Fill may be called once per page.
    const pdf::ContentObject placed = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, 0);
    const pdf::Element paragraph = tree_.AddKid(section_, "P");
    // This link ties the "P" to its page. Without it nothing would show which elements of the
    // section belong to the page.
    vlmx::CallHost(pdf::StructWrite::InsertMarkedContentKid, paragraph,
                   vlmx::CallHost(pdf::DocModel::PageDictionary, pages_[page]), placed, pdf::kInsertLast);
    for (int i = 0; i < paths; ++i) {
      // The squares are 20 wide and start 50 apart, at 100, 150 and so on, so they do not touch
      // and each is expected to get its own figure.
      const std::string square = std::to_string(100 + 50 * i) + " 100 20 20 re";
      const pdf::ContentObject path = vlmx::CallHost(pdf::PageEditWrite::NewPath, square.c_str(),
                                                     static_cast<int32_t>(square.size()), kFill);
      // The path goes straight into the page content with no container around it, which is what
      // makes it loose.
      vlmx::CallHost(pdf::PageEditWrite::InsertObject, content, pdf::kInsertLast, path);
    }
    // The changes are written back before the content is released, so that the page itself holds
    // them.
    vlmx::CallHost(pdf::PageEditContent::WriteBack, pages_[page], kClient, 0);
    vlmx::CallHost(pdf::PageEditContent::Release, pages_[page], kClient, 0);
  }

  /// The kinds of the page's top-level objects: T text, P path, F a "Figure" container, C another container.
  std::string Objects(int page) {
    const pdf::Content content = vlmx::CallHost(pdf::PageEditContent::Acquire, pages_[page], kClient, 0);
    std::string kinds;
    for (int32_t i = 0; i < vlmx::CallHost(pdf::PageEditRead::ObjectCount, content); ++i) {
      const pdf::ContentObject object = vlmx::CallHost(pdf::PageEditRead::ObjectAt, content, i);
      const pdf::ContentKind kind = vlmx::CallHost(pdf::PageEditRead::Kind, object);
      if (kind == pdf::ContentKind::Path) kinds += "P";
      // Containers are told apart by comparing their tag atom, so the "P" container from Fill
      // counts as C.
      if (kind == pdf::ContentKind::Container)
        kinds += vlmx::CallHost(pdf::PageEditRead::ContainerTag, object) == vlmx::GetFigureAtom() ? "F" : "C";
    }
    // Nothing was changed, so the content is released without being written back.
    vlmx::CallHost(pdf::PageEditContent::Release, pages_[page], kClient, 0);
    return kinds;
  }

  StyledElements tree_;
  pdf::Page pages_[2];
  pdf::Element root_;
  pdf::Element section_;
};

TEST_F(PageGraphics, LoosePathsBecomeFiguresAfterTheirPagesElements) {
  // Both pages are filled before the wrapping, so the section starts as two adjacent "P" kids and
  // the first page's two figures have to be inserted between them.
  Fill(0, 2);
  Fill(1, 1);
  vlmx::WrapPageGraphicsInDocument(tree_.Document());
  EXPECT_EQ(Objects(0), "CFF") << "tagged content is left alone";
  EXPECT_EQ(Objects(1), "CF");
  EXPECT_EQ(tree_.Tree(section_), "Sect\n  P\n  Figure\n  Figure\n  P\n  Figure\n");
}

}  // namespace
}  // namespace detectors_test
