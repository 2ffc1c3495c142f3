// Word, the add-in and the host products in one test process, with a main document whose data
// source is attached.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"
#include "platform/word/application.h"
#include "standins/document/builder/docx_builder.h"

namespace merge_test {

/// A temporary folder, Word with one main document open and a CSV data source attached.
class MergeWorld {
 public:
  /// Opens `main` (writable) after writing it and `csv` into a folder of this process.
  MergeWorld(const standins::document::build::DocxBuilder& main, const std::string& csv);
  ~MergeWorld();
  MergeWorld(const MergeWorld&) = delete;
  MergeWorld& operator=(const MergeWorld&) = delete;

  word::Application application;
  com::Ptr<com::IDispatch> applicationObject;
  std::filesystem::path folder;
  std::u16string mainFullName;
  /// The main document's text.
  std::u16string MainText() const;
};

/// Three records with a name each.
inline constexpr char kThreeNames[] = "Name\r\nAlice\r\nBruno\r\nChloe\r\n";

}  // namespace merge_test
