// Fields and hyperlinks, in document order; every hyperlink is also a field of type Hyperlink.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The fields of a span, nested ones included, in document order; Item counts from 1.
class Fields : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Field Item(int32_t index) const;
  void ToggleShowCodes() const { Call(u"ToggleShowCodes"); }
};

/// One field.
class Field : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  WdFieldType Type() const { return Get<WdFieldType>(u"Type"); }
  /// The code, between the field's begin and its separator.
  word::Range Code() const;
  /// The result, between the separator and the end.
  word::Range Result() const;
  /// The next field of the story, or null after the last.
  word::Field Next() const;
  bool Locked() const { return Get<bool>(u"Locked"); }
  void SetLocked(bool value) const { Put(u"Locked", value); }
  bool ShowCodes() const { return Get<bool>(u"ShowCodes"); }
  void SetShowCodes(bool value) const { Put(u"ShowCodes", value); }
  void Select() const { Call(u"Select"); }
  void Delete() const { Call(u"Delete"); }
  /// Works the result out again; false when the field was not updated.
  bool Update() const { return Call<bool>(u"Update"); }
};

/// The hyperlinks of a span, in document order.
class Hyperlinks : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Hyperlink Item(int32_t index) const;
};

/// One hyperlink.
class Hyperlink : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  std::u16string Address() const { return Get<std::u16string>(u"Address"); }
  void SetAddress(std::u16string_view address) const { Put(u"Address", address); }
  std::u16string SubAddress() const { return Get<std::u16string>(u"SubAddress"); }
  std::u16string TextToDisplay() const { return Get<std::u16string>(u"TextToDisplay"); }
  std::u16string ScreenTip() const { return Get<std::u16string>(u"ScreenTip"); }
  MsoHyperlinkType Type() const { return Get<MsoHyperlinkType>(u"Type"); }
  word::Range Range() const;
  /// The floating shape the link is on; fails for a link on text.
  word::Shape Shape() const;
  /// Moves the active window's selection to the link's target inside the document.
  void Follow() const { Call(u"Follow"); }
  void Delete() const { Call(u"Delete"); }
};

/// The tables of contents of a document.
class TablesOfContents : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::TableOfContents Item(int32_t index) const;
};

/// One table of contents (a TOC field).
class TableOfContents : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  bool UseHyperlinks() const { return Get<bool>(u"UseHyperlinks"); }
  /// Brings the page numbers of the entries up to date.
  void UpdatePageNumbers() const { Call(u"UpdatePageNumbers"); }
  word::Range Range() const;
};

}  // namespace word
