// A print-route request over Word and the real PDF library: a small document printed twice by
// the printer stand-in (the second print in the colour ids that the colouring pass gives the
// paragraphs through Word), both prints opened, and the structure pass run with the page tagger.
#pragma once

#include <string>

#include "module/tagging/print/page_steps.h"
#include "platform/pdf/handles.h"
#include "tests/support/print_route/print_route_fixture.h"

namespace print_walk_test {

using print_route_test::DocxBuilder;

class PrintWalkTest : public print_route_test::PrintRouteTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// Opens the document as the request's; prints it, colours its paragraphs through Word,
  /// prints it again, and opens both prints as the output and the comparison document.
  void PrintTwice(const DocxBuilder& builder);
  /// One "Sect" per Word section under the tree root, each paragraph's parent its section's.
  void BuildSections();
  /// The structure pass with the print route's page tagger over the open prints.
  void TagPages();
  /// Saves the output and returns its structure tree as pdfinfo prints it with its text.
  std::string StructText();
  /// A document of one letter page whose content stream is `content` (Helvetica as /F1).
  pdf::Document MakePdf(const std::string& content);
  /// The text of a content's runs in order (their bytes up to the first zero: a one-byte
  /// font's text), containers included; other objects as "[path]" and "[image]".
  std::string ContentText(pdf::Content content);
  /// The marked content of a content as nested tags with their text: "TagSuspect(P(text))".
  std::string MarkedContent(pdf::Content content);
  /// The marked content of page `index` of the output.
  std::string PageMarkedContent(int32_t index);
  /// An element with its kids: "LI(Lbl(1.) LBody(P(Item)))", marked content as its text.
  std::string ElementDump(pdf::Element element);
  /// A path in the temporary folder for this test.
  std::string TempPath(const std::string& name);
};

/// The standard output of a shell command.
std::string Shell(const std::string& command);

}  // namespace print_walk_test
