// The PDF library behind the module's tables, a conversion context around one new document, and
// the outside readers that check a saved file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/win/scoped_user_profile.h"

namespace finish_test {

class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest();
  ~LibraryTest() override;

  /// A new document of pages whose widths are 100 + their index, in points.
  pdf::Document NewDocument(int32_t pages);
  /// The widths of a document's pages, in points.
  std::vector<int32_t> PageWidths(pdf::Document document);
  /// The document's XMP packet as UTF-8, empty when it has none.
  std::string XmpPacket(pdf::Document document);
  /// A path in the test's scratch folder, as the module writes it (Windows form).
  std::u16string OutputPath(const std::string& name) const;
  /// The Linux path of a file in the scratch folder.
  std::string NativePath(const std::string& name) const;

  const win::ScopedUserProfile profile;
  vlmx::CConversionContext context;
};

/// What a command printed, standard error included, and its exit status.
struct CommandOutput {
  int status = -1;
  std::string text;
};
CommandOutput RunCommand(const std::string& command);

}  // namespace finish_test
