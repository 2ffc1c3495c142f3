// Bookmarks: named spans, found without regard to case, hidden ones included.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The bookmarks of a document or a span, by name order; Item takes an index or a name.
class Bookmarks : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Bookmark Item(int32_t index) const;
  word::Bookmark Item(std::u16string_view name) const;
  bool Exists(std::u16string_view name) const { return Call<bool>(u"Exists", name); }
  /// Whether hidden bookmarks ("_Toc...") are counted and walked.
  bool ShowHidden() const { return Get<bool>(u"ShowHidden"); }
  void SetShowHidden(bool value) const { Put(u"ShowHidden", value); }
};

/// One bookmark.
class Bookmark : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Name() const { return Get<std::u16string>(u"Name"); }
  int32_t Start() const { return Get<int32_t>(u"Start"); }
  int32_t End() const { return Get<int32_t>(u"End"); }
  WdStoryType StoryType() const { return Get<WdStoryType>(u"StoryType"); }
  word::Range Range() const;
  void Select() const { Call(u"Select"); }
};

}  // namespace word
