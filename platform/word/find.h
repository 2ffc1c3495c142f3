// Find and Replacement: a search of a span's story, by text, special characters or format.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The text and format a replace puts in place of each hit.
class Replacement : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Text() const { return Get<std::u16string>(u"Text"); }
  void SetText(std::u16string_view text) const { Put(u"Text", text); }
  void ClearFormatting() const { Call(u"ClearFormatting"); }
  word::Font Font() const;
};

/// The arguments of Find.Execute; each omitted one keeps the criteria as set.
struct FindArguments {
  std::optional<std::u16string> findText;
  std::optional<bool> matchCase, matchWholeWord, matchWildcards;
  std::optional<bool> forward;
  std::optional<WdFindWrap> wrap;
  std::optional<bool> format;
  std::optional<std::u16string> replaceWith;
  std::optional<WdReplace> replace;
};

/// A search that keeps its criteria across reads of `.Find`. A hit redefines the span it was
/// taken from (or moves the selection) to the longest matching run within a paragraph.
class Find : public com::Dispatch {
 public:
  using Dispatch::Dispatch;

  std::u16string Text() const { return Get<std::u16string>(u"Text"); }
  void SetText(std::u16string_view text) const { Put(u"Text", text); }
  bool Forward() const { return Get<bool>(u"Forward"); }
  void SetForward(bool value) const { Put(u"Forward", value); }
  bool Format() const { return Get<bool>(u"Format"); }
  void SetFormat(bool value) const { Put(u"Format", value); }
  WdFindWrap Wrap() const { return Get<WdFindWrap>(u"Wrap"); }
  void SetWrap(WdFindWrap value) const { Put(u"Wrap", value); }
  bool MatchCase() const { return Get<bool>(u"MatchCase"); }
  void SetMatchCase(bool value) const { Put(u"MatchCase", value); }
  bool MatchWholeWord() const { return Get<bool>(u"MatchWholeWord"); }
  void SetMatchWholeWord(bool value) const { Put(u"MatchWholeWord", value); }
  bool MatchWildcards() const { return Get<bool>(u"MatchWildcards"); }
  void SetMatchWildcards(bool value) const { Put(u"MatchWildcards", value); }
  /// The style searched for: its name, or empty.
  com::Variant Style() const { return Get(u"Style"); }
  void SetStyle(std::u16string_view name) const { Put(u"Style", name); }
  int32_t LanguageID() const { return Get<int32_t>(u"LanguageID"); }
  void SetLanguageID(int32_t value) const { Put(u"LanguageID", value); }
  bool Highlight() const { return Get<int32_t>(u"Highlight") != 0; }
  void SetHighlight(int32_t value) const { Put(u"Highlight", value); }
  void ClearFormatting() const { Call(u"ClearFormatting"); }

  word::Font Font() const;
  word::ParagraphFormat ParagraphFormat() const;
  word::Replacement Replacement() const;

  /// Runs the search with every argument omitted.
  bool Execute() const { return Call<bool>(u"Execute"); }
  /// Runs the search with the arguments given.
  bool Execute(const FindArguments& arguments) const;
};

}  // namespace word
