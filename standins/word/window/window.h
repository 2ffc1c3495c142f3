// Window, Panes, Pane and View: how a document is shown, and which story its selection edits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/com/dispatch_object.h"
#include "standins/word/core/document_bound.h"

namespace standins::word {

/// A document's one window.
class Window : public com::DispatchObject<Window>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  std::u16string Caption();
  void SetCaption(const std::u16string& caption);
  int32_t WindowState();
  void SetWindowState(int32_t state);
  bool EnvelopeVisible();
  void SetEnvelopeVisible(bool visible);
  void Activate();
  com::Ptr<com::IDispatch> Selection();
  com::Ptr<com::IDispatch> View();
  com::Ptr<com::IDispatch> Panes();
  com::Ptr<com::IDispatch> ActivePane();
  com::Ptr<com::IDispatch> Document();
};

/// The panes of a window: the main one.
class Panes : public com::DispatchObject<Panes>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Count() { return (State(), 1); }
  com::Ptr<com::IDispatch> Item(int32_t index);
};

/// A pane, showing the window's view and selection.
class Pane : public com::DispatchObject<Pane>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  com::Ptr<com::IDispatch> View();
  com::Ptr<com::IDispatch> Selection();
  /// The main pane cannot be closed.
  void Close();
};

/// What a window shows. Setting SeekView moves the selection into that story.
class View : public com::DispatchObject<View>, public DocumentBound {
 public:
  using DocumentBound::DocumentBound;
  static const com::MemberTable& Members();
  int32_t Type();
  void SetType(int32_t type);
  int32_t SeekView();
  void SetSeekView(int32_t view);
  bool ShowHiddenText();
  void SetShowHiddenText(bool value);
  bool ShowFieldCodes();
  void SetShowFieldCodes(bool value);
  bool ShowAll();
  void SetShowAll(bool value);
  bool ShowParagraphs();
  void SetShowParagraphs(bool value);
  bool ShowTabs();
  void SetShowTabs(bool value);
  bool ShowSpaces();
  void SetShowSpaces(bool value);
  bool ShowHyphens();
  void SetShowHyphens(bool value);
  bool Draft();
  void SetDraft(bool value);
  int32_t ShowXMLMarkup();
  void SetShowXMLMarkup(int32_t value);
  int32_t SplitSpecial();
  void SetSplitSpecial(int32_t value);
  bool ShowRevisionsAndComments();
  void SetShowRevisionsAndComments(bool value);
  int32_t RevisionsView();
  void SetRevisionsView(int32_t value);
  bool ShowComments();
  void SetShowComments(bool value);
};

}  // namespace standins::word
