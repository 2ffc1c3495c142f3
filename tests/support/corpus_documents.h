// The shared corpus's Word documents, for tests that convert each of them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <vector>

namespace test_support {

/// The .docx files of the corpus in name order; none when the shared folder is absent.
inline std::vector<std::filesystem::path> CorpusDocuments() {
  namespace fs = std::filesystem;
  std::vector<fs::path> documents;
  const fs::path corpus = fs::path(VLMX_SHARED_DIR) / "corpus" / "documents";
  if (!fs::is_directory(corpus)) return documents;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus))
    if (entry.path().extension() == ".docx") documents.push_back(entry.path());
  std::sort(documents.begin(), documents.end());
  return documents;
}

}  // namespace test_support
