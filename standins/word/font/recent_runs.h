// The resolved runs of the span whose font was read last, kept until the next edit.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "standins/document/model/character_properties.h"

namespace standins::document {
class Document;
class Story;
}  // namespace standins::document

namespace standins::word {

/// Reading a font property resolves every run that the span covers through its styles, and
/// callers read several properties of one span, often through a new Range and Font each time.
/// The runs of the last span read are kept while the document stays unedited (styles and the
/// theme are not edited here, so an edit of the text or its formatting is what changes them);
/// a span of many runs is not kept.
class RecentRuns {
 public:
  /// The runs of [start, end) of `story`, kept from the last read when nothing was edited since.
  std::shared_ptr<const std::vector<document::CharacterProperties>> Find(const document::Document& document,
                                                                         const document::Story& story,
                                                                         int32_t start, int32_t end) const;
  /// Keeps the runs just resolved for [start, end) of `story`.
  void Keep(const document::Document& document, const document::Story& story, int32_t start, int32_t end,
            std::shared_ptr<const std::vector<document::CharacterProperties>> runs);

 private:
  struct Span {
    const document::Story* story = nullptr;
    int32_t start = 0;
    int32_t end = 0;
    uint64_t edits = 0;
  };
  static bool SameSpan(const Span& a, const Span& b);

  Span span_;
  std::shared_ptr<const std::vector<document::CharacterProperties>> runs_;
};

}  // namespace standins::word
