// Word with a document made by the test builder, the real PDF library with a new document of
// printed pages, and a print-route request over both, as the page steps of the print route see
// them: each page is drawn from content-stream text, with Helvetica as /F1 and the marker font
// as /F2.
#pragma once

#include <string>
#include <vector>

#include "module/tagging/print/page_tag_record.h"
#include "platform/pdf/handles.h"
#include "tests/support/print_route/print_route_fixture.h"

namespace print_page_test {

using print_route_test::DocxBuilder;

class PrintPageTest : public print_route_test::PrintRouteTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Opens the document that `builder` makes as the request's document.
  word::Document Open(const DocxBuilder& builder);
  /// Appends a letter page drawn by `contentText` and opens it in `pageRecord` (page, content,
  /// index, size); the page open before is released.
  void AddPage(const std::string& contentText);
  /// Appends a letter page without content, for links to lead to.
  void AddBlankPage();

  /// The text of every run of the page's text objects, one string per run, in page order.
  std::vector<std::string> RunTexts() const;
  /// The annotations of the open page.
  int32_t Annotations() const;
  /// The value at a key path of annotation `index`'s dictionary ("A/URI", "Rect"), as text:
  /// numbers, /Names, (strings), [arrays]; "-" when missing.
  std::string AnnotationEntry(int32_t index, const std::string& path) const;
  /// The 0-based page that annotation `index`'s GoTo action leads to; -1 without one.
  int32_t AnnotationTargetPage(int32_t index) const;

  vlmx::PageTagRecord pageRecord;
};

/// A PDF value as text: 3, 1.5, /Name, (bytes), [a b].
std::string ValueText(pdf::Object value);

/// The element types of the tree, kids in brackets: "Sect[P Table[TR[TD[P]]]]"; marked
/// content and object references are left out.
std::string DumpTree(pdf::Document document);
/// The same below one element, the element included.
std::string DumpElement(pdf::Element element);

/// The objects of a content, one word each: "Text(a|b)" with the runs' texts, "Path", "Image",
/// and containers as "Tag{Type=/X Subtype=/Y Attached=[/Top] BBox=[...]}[kids]" with those keys
/// of their property list that are set.
std::string DumpContent(pdf::Content content);

}  // namespace print_page_test
