// What a Find searches for, kept across reads of `.Find` and across its hits.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "standins/word/font/font_target.h"
#include "standins/word/paragraphs/paragraph_format.h"

namespace standins::document {
class Story;
struct Style;
}  // namespace standins::document

namespace standins::word {

/// The criteria of a search and of what replaces its hits.
struct FindCriteria {
  std::u16string text;
  bool forward = true;
  bool format = false;
  bool matchCase = false;
  bool matchWholeWord = false;
  bool matchWildcards = false;
  int32_t wrap = 0;
  /// The style searched for, or null.
  const document::Style* style = nullptr;
  std::optional<int32_t> language;
  std::optional<bool> highlight;
  std::shared_ptr<HeldFont> font = std::make_shared<HeldFont>();
  std::shared_ptr<HeldParagraphFormat> paragraph = std::make_shared<HeldParagraphFormat>(true);

  std::u16string replacementText;
  std::shared_ptr<HeldFont> replacementFont = std::make_shared<HeldFont>();

  /// The last hit, so that the next search goes on after it up to the same limit.
  const document::Story* hitStory = nullptr;
  int32_t hitStart = -1, hitEnd = -1, limit = -1;
  bool found = false;

  /// Forgets every format criterion (ClearFormatting).
  void ClearFormatting() {
    style = nullptr;
    language.reset();
    highlight.reset();
    font->Clear();
    paragraph->properties = {};
  }
};

}  // namespace standins::word
