// What a document's window keeps: its view settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/word/constants.h"

namespace standins::word {

/// What the window shows (Window.View).
struct ViewState {
  ::word::WdViewType type = ::word::WdViewType::Print;
  ::word::WdSeekView seekView = ::word::WdSeekView::MainDocument;
  bool showHiddenText = false;
  bool showFieldCodes = false;
  bool showAll = false;
  bool showParagraphs = false;
  bool showTabs = false;
  bool showSpaces = false;
  bool showHyphens = false;
  bool draft = false;
  int32_t splitSpecial = 0;
  /// Whether the tags of custom XML are shown (0 or 1).
  int32_t showXmlMarkup = 0;
  /// Markup shown in the final view, with comments, as Word opens a document.
  bool showRevisionsAndComments = true;
  int32_t revisionsView = 0;
  bool showComments = true;
};

/// A document's window. Its selection belongs to the document's content (DocumentState::Selection),
/// so that the window's settings can be read before the file is.
struct WindowState {
  std::u16string caption;
  /// wdWindowStateNormal.
  int32_t windowState = 0;
  ViewState view;
  /// Whether the window shows the e-mail envelope above the document (the document is being
  /// sent as a message).
  bool envelopeVisible = false;
};

}  // namespace standins::word
