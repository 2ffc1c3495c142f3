// Window, Panes, Pane and View: how a document is shown, and the window's selection.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// A document's window, with its one Selection.
class Window : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Caption() const { return Get<std::u16string>(u"Caption"); }
  void SetCaption(std::u16string_view caption) const { Put(u"Caption", caption); }
  int32_t WindowState() const { return Get<int32_t>(u"WindowState"); }
  void SetWindowState(int32_t state) const { Put(u"WindowState", state); }
  void Activate() const { Call(u"Activate"); }
  word::Selection Selection() const;
  word::View View() const;
  word::Panes Panes() const;
  word::Pane ActivePane() const;
  word::Document Document() const;
};

/// The panes of a window; the notes and comments panes open beside the main one.
class Panes : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Pane Item(int32_t index) const;
};

/// One pane of a window.
class Pane : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  word::View View() const;
  word::Selection Selection() const;
  void Close() const { Call(u"Close"); }
};

/// What the window shows and which story it edits.
class View : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdViewType Type() const { return Get<WdViewType>(u"Type"); }
  void SetType(WdViewType type) const { Put(u"Type", type); }
  WdSeekView SeekView() const { return Get<WdSeekView>(u"SeekView"); }
  void SetSeekView(WdSeekView view) const { Put(u"SeekView", view); }
  bool ShowHiddenText() const { return Get<bool>(u"ShowHiddenText"); }
  void SetShowHiddenText(bool value) const { Put(u"ShowHiddenText", value); }
  bool ShowFieldCodes() const { return Get<bool>(u"ShowFieldCodes"); }
  void SetShowFieldCodes(bool value) const { Put(u"ShowFieldCodes", value); }
  bool ShowAll() const { return Get<bool>(u"ShowAll"); }
  void SetShowAll(bool value) const { Put(u"ShowAll", value); }
  bool ShowParagraphs() const { return Get<bool>(u"ShowParagraphs"); }
  void SetShowParagraphs(bool value) const { Put(u"ShowParagraphs", value); }
  bool ShowTabs() const { return Get<bool>(u"ShowTabs"); }
  void SetShowTabs(bool value) const { Put(u"ShowTabs", value); }
  bool ShowSpaces() const { return Get<bool>(u"ShowSpaces"); }
  void SetShowSpaces(bool value) const { Put(u"ShowSpaces", value); }
  bool ShowHyphens() const { return Get<bool>(u"ShowHyphens"); }
  void SetShowHyphens(bool value) const { Put(u"ShowHyphens", value); }
  bool Draft() const { return Get<bool>(u"Draft"); }
  void SetDraft(bool value) const { Put(u"Draft", value); }
  int32_t SplitSpecial() const { return Get<int32_t>(u"SplitSpecial"); }
  void SetSplitSpecial(int32_t value) const { Put(u"SplitSpecial", value); }
};

}  // namespace word
