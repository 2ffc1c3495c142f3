// The whole print route in one process, with the real add-in, Word, printer and PDF library:
// mark, print twice, build the structure, and read the tag tree of the first print.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/error_observer.h"
#include "platform/win/scoped_user_profile.h"
#include "platform/word/all.h"
#include "standins/document/builder/docx_builder.h"

namespace print_route_test {

/// Runs a document through the tagged print route; every swallowed Word gap fails the test.
class PrintRouteTest : public ::testing::Test {
 protected:
  PrintRouteTest();
  ~PrintRouteTest() override;

  /// Converts `document` with tagging on; false when the route reported a failure.
  bool Convert(const standins::document::build::DocxBuilder& document);
  /// Converts the package `docx` with tagging on.
  bool Convert(const std::string& docx);
  /// The tag tree of the output as pdfinfo prints it, element types and texts one per line.
  std::string StructText() const;
  /// The text that the output's first page shows between `top` and `bottom` points from its top.
  std::string TextBetween(int top, int bottom) const;
  /// The addresses of the output's link annotations, page by page.
  std::vector<std::string> LinkAddresses() const;
  /// The subtype of each annotation of the output, page by page ("/3D", "/Link", ...).
  std::vector<std::string> AnnotationTypes() const;
  /// The content of each 3D annotation of the output (its /3DD stream), page by page.
  std::vector<std::string> ThreeDContents() const;
  /// A folder of the test's own, under its user profile.
  std::string Folder() const { return profile_.Home(); }

 private:
  void Start(const std::string& docx);
  void Print(const std::string& path);

  const win::ScopedUserProfile profile_;
  com::ErrorRecorder recorder_;
  std::string source_, first_, second_;
  word::Application word_;
};

}  // namespace print_route_test
