// Footnotes, endnotes and comments: text of their own stories, tied to a place in the main text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/forward.h"

namespace word {

/// The footnotes of a document or span, in the order of their references.
class Footnotes : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Footnote Item(int32_t index) const;
};

/// One footnote: its text (Range) and its reference mark in the text (Reference).
class Footnote : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Index() const { return Get<int32_t>(u"Index"); }
  word::Range Range() const;
  word::Range Reference() const;
};

/// The endnotes of a document or span.
class Endnotes : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Endnote Item(int32_t index) const;
  /// Where the notes stand: 0 at the end of each section, 1 at the end of the document.
  int32_t Location() const { return Get<int32_t>(u"Location"); }
};

/// One endnote.
class Endnote : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Index() const { return Get<int32_t>(u"Index"); }
  word::Range Range() const;
  word::Range Reference() const;
};

/// The comments of a document or span.
class Comments : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Comment Item(int32_t index) const;
};

/// One comment: its text (Range) and the text it is about (Scope).
class Comment : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Author() const { return Get<std::u16string>(u"Author"); }
  std::u16string Initial() const { return Get<std::u16string>(u"Initial"); }
  int32_t Index() const { return Get<int32_t>(u"Index"); }
  word::Range Range() const;
  word::Range Scope() const;
  word::Range Reference() const;
};

}  // namespace word
