#include "standins/engine/metadata/document_language.h"

#include <optional>
#include <string>

#include "platform/pdf/pdf_obj.h"
#include "platform/win/text.h"
#include "standins/document/model/block_walk.h"
#include "standins/document/model/document.h"
#include "standins/document/model/paragraph.h"
#include "standins/engine/host/engine_tables.h"
#include "standins/engine/host/pdf_objects.h"

namespace standins::engine {
namespace {

std::optional<std::string> FirstRunLanguage(const document::Story& story) {
  std::optional<std::string> language;
  for (const auto& segment : story.Segments()) {
    document::ForEachParagraph(*segment, [&](const document::Paragraph& paragraph) {
      for (const document::Inline& item : paragraph.items) {
        if (language || item.kind != document::InlineKind::Text || item.IsMarker() || !item.properties)
          continue;
        if (item.properties->language && !item.properties->language->empty())
          language = item.properties->language;
      }
    });
    if (language) break;
  }
  return language;
}

}  // namespace

void WriteDocumentLanguage(const PdfObjects& objects, const document::Document& source) {
  std::optional<std::string> language = FirstRunLanguage(source.Main());
  if (!language) language = source.Styles().defaultCharacter.language;
  if (!language || language->empty()) return;
  const pdf::Object catalog = Tables().Call(pdf::PdfObj::Catalog, objects.Layer());
  objects.Put(catalog, "Lang", objects.Text(win::Utf8ToUtf16(*language)));
}

}  // namespace standins::engine
