// Find and Replacement: Word's search of a Range or Selection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/dispatch_object.h"
#include "platform/com/variant.h"

namespace standins::word {

class SpanObject;
struct FindCriteria;

/// The search of one Range or Selection; its criteria outlive it.
class Find : public com::DispatchObject<Find> {
 public:
  /// `owner` is the Range or Selection searched; `span` is it as a span.
  Find(com::Ptr<com::IDispatch> owner, SpanObject& span);
  static const com::MemberTable& Members();

  std::u16string Text();
  void SetText(const std::u16string& text);
  bool Forward();
  void SetForward(bool forward);
  bool Format();
  void SetFormat(bool format);
  int32_t Wrap();
  void SetWrap(int32_t wrap);
  bool MatchCase();
  void SetMatchCase(bool value);
  bool MatchWholeWord();
  void SetMatchWholeWord(bool value);
  bool MatchWildcards();
  void SetMatchWildcards(bool value);
  com::Variant Style();
  void SetStyle(const com::Variant& style);
  int32_t LanguageID();
  void SetLanguageID(int32_t language);
  int32_t Highlight();
  void SetHighlight(int32_t highlight);
  bool Found();
  void ClearFormatting();
  com::Ptr<com::IDispatch> Font();
  com::Ptr<com::IDispatch> ParagraphFormat();
  com::Ptr<com::IDispatch> Replacement();

  /// Searches on from the span (after the last hit); a hit redefines the span. With Replace,
  /// replaces the hit, or every hit of the span.
  bool Execute(std::optional<std::u16string> findText, std::optional<bool> matchCase,
               std::optional<bool> matchWholeWord, std::optional<bool> matchWildcards,
               std::optional<com::Variant> matchSoundsLike, std::optional<com::Variant> matchAllWordForms,
               std::optional<bool> forward, std::optional<int32_t> wrap, std::optional<bool> format,
               std::optional<std::u16string> replaceWith, std::optional<int32_t> replace,
               std::optional<com::Variant> matchKashida, std::optional<com::Variant> matchDiacritics,
               std::optional<com::Variant> matchAlefHamza, std::optional<com::Variant> matchControl);

 private:
  FindCriteria& Criteria();
  /// Where the next search starts and ends.
  std::pair<int32_t, int32_t> SearchArea();
  bool FindNext();
  void ReplaceHit(int32_t start, int32_t end);
  int32_t ReplaceAll();

  com::Ptr<com::IDispatch> owner_;
  SpanObject& span_;
};

/// What replaces the hits of a Find.
class Replacement : public com::DispatchObject<Replacement> {
 public:
  Replacement(com::Ptr<com::IDispatch> find, FindCriteria& criteria);
  static const com::MemberTable& Members();

  std::u16string Text();
  void SetText(const std::u16string& text);
  void ClearFormatting();
  com::Ptr<com::IDispatch> Font();

 private:
  com::Ptr<com::IDispatch> find_;
  FindCriteria& criteria_;
};

}  // namespace standins::word
