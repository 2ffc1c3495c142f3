// Styles and Style: the document's styles, found under Word's names.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The styles of a document. Item takes a name (built-in ones resolve even when the file lacks
/// them) or an index from 1, and fails for an unknown style.
class Styles : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Style Item(std::u16string_view name) const;
  word::Style Item(int32_t index) const;
};

/// One style.
class Style : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string NameLocal() const { return Get<std::u16string>(u"NameLocal"); }
  WdStyleType Type() const { return Get<WdStyleType>(u"Type"); }
  bool BuiltIn() const { return Get<bool>(u"BuiltIn"); }
  bool InUse() const { return Get<bool>(u"InUse"); }
  word::Font Font() const;
  word::ParagraphFormat ParagraphFormat() const;
  /// Whether a paragraph style and a character style are linked as one.
  bool Linked() const { return Get<bool>(u"Linked"); }
  /// The style linked to this one; fails for a style without one.
  word::Style LinkStyle() const;
};

}  // namespace word
