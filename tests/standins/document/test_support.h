// Shortcuts shared by the document tests.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/win/text.h"
#include "standins/document/builder/docx_builder.h"
#include "standins/document/model/document.h"
#include "standins/document/package/zip_archive.h"

namespace standins::document::testing {

/// The document the builder describes, read back.
inline std::unique_ptr<Document> Open(const build::DocxBuilder& builder) {
  return Document::Open(builder.Bytes());
}

inline std::u16string U(const std::string& utf8) { return win::Utf8ToUtf16(utf8); }
inline std::string A(const std::u16string& utf16) { return win::Utf16ToUtf8(utf16); }

/// The text of paragraph `index` of the main story without its mark.
inline std::string ParagraphText(const Document& document, int32_t index) {
  std::u16string text = document.Main().ParagraphAt(index)->Text();
  text.pop_back();
  return A(text);
}

/// The main part of the .docx that saving `document` gives.
inline std::string SavedMainPart(Document& document) {
  ZipArchive archive(document.SaveToBytes());
  return archive.Read("word/document.xml").value_or("");
}

/// How many times `what` stands in `text`, without overlaps.
inline size_t Occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++count;
  return count;
}

}  // namespace standins::document::testing
