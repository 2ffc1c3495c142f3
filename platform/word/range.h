// Range: a live span of a story's text, and Characters, its characters one by one.
#pragma once

#include "platform/word/text_span.h"

namespace word {

/// A span of a story that follows the edits around it.
class Range : public TextSpan {
 public:
  using TextSpan::TextSpan;

  /// The range that follows by `count` units (null at the end of the story).
  word::Range Next(std::optional<WdUnits> unit = std::nullopt,
                   std::optional<int32_t> count = std::nullopt) const;
  word::Range Previous(std::optional<WdUnits> unit = std::nullopt,
                       std::optional<int32_t> count = std::nullopt) const;
  /// The next story of the same type (the next section's header), or null.
  word::Range NextStoryRange() const;
  /// The range of a target (a bookmark by name, a page, a field ...); fails when there is none.
  word::Range GoTo(WdGoToItem what, std::optional<WdGoToDirection> which = std::nullopt,
                   std::optional<int32_t> count = std::nullopt,
                   std::optional<std::u16string> name = std::nullopt) const;
  word::Paragraphs ListParagraphs() const;
};

/// The characters of a span, each a range of one position.
class Characters : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Range First() const;
  word::Range Last() const;
  word::Range Item(int32_t index) const;
};

}  // namespace word
