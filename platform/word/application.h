// Application, Documents and Options: Word itself and the documents it has open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/com/dispatch_client.h"
#include "platform/com/guid.h"
#include "platform/word/constants.h"
#include "platform/word/forward.h"

namespace word {

/// The ProgID that Word's application is created by.
inline constexpr char16_t kApplicationProgId[] = u"Word.Application";

/// Word's Application interface, as an add-in asks a handed-over object for it.
class IApplication : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{00020970-0000-0000-C000-000000000046}");

 protected:
  ~IApplication() = default;
};

/// Word's application.
class Application : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  /// Creates Word's application by its ProgID; throws com::Error when none is registered.
  static Application Create();

  /// "16.0" and the like.
  std::u16string Version() const { return Get<std::u16string>(u"Version"); }
  bool ScreenUpdating() const { return Get<bool>(u"ScreenUpdating"); }
  void SetScreenUpdating(bool value) const { Put(u"ScreenUpdating", value); }
  bool Visible() const { return Get<bool>(u"Visible"); }
  void SetVisible(bool value) const { Put(u"Visible", value); }
  int32_t DisplayAlerts() const { return Get<int32_t>(u"DisplayAlerts"); }
  void SetDisplayAlerts(int32_t value) const { Put(u"DisplayAlerts", value); }
  std::u16string ActivePrinter() const { return Get<std::u16string>(u"ActivePrinter"); }
  /// Makes an installed printer Word's active printer; fails for a name Word does not list.
  void SetActivePrinter(std::u16string_view printer) const { Put(u"ActivePrinter", std::u16string(printer)); }
  void Quit() const { Call(u"Quit"); }

  word::Documents Documents() const;
  /// The document of the active window; fails when none is open.
  word::Document ActiveDocument() const;
  word::Window ActiveWindow() const;
  word::Selection Selection() const;
  word::Options Options() const;
};

/// The open documents; Item takes an index from 1 or a name.
class Documents : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  int32_t Count() const { return Get<int32_t>(u"Count"); }
  word::Document Item(int32_t index) const;
  word::Document Item(std::u16string_view name) const;
  /// Opens a .docx file (a Windows path); fails with a one-line reason.
  word::Document Open(std::u16string_view path, std::optional<bool> confirmConversions = std::nullopt,
                      std::optional<bool> readOnly = std::nullopt) const;
};

/// Word's options that the module reads and sets.
class Options : public com::Dispatch {
 public:
  using Dispatch::Dispatch;
  bool Pagination() const { return Get<bool>(u"Pagination"); }
  void SetPagination(bool value) const { Put(u"Pagination", value); }
  bool AutoWordSelection() const { return Get<bool>(u"AutoWordSelection"); }
  void SetAutoWordSelection(bool value) const { Put(u"AutoWordSelection", value); }
  bool PrintHiddenText() const { return Get<bool>(u"PrintHiddenText"); }
  void SetPrintHiddenText(bool value) const { Put(u"PrintHiddenText", value); }
  bool PrintFieldCodes() const { return Get<bool>(u"PrintFieldCodes"); }
  void SetPrintFieldCodes(bool value) const { Put(u"PrintFieldCodes", value); }
  bool UpdateFieldsAtPrint() const { return Get<bool>(u"UpdateFieldsAtPrint"); }
  void SetUpdateFieldsAtPrint(bool value) const { Put(u"UpdateFieldsAtPrint", value); }
  bool MapPaperSize() const { return Get<bool>(u"MapPaperSize"); }
  void SetMapPaperSize(bool value) const { Put(u"MapPaperSize", value); }
  bool PrintReverse() const { return Get<bool>(u"PrintReverse"); }
  void SetPrintReverse(bool value) const { Put(u"PrintReverse", value); }
  int32_t MeasurementUnit() const { return Get<int32_t>(u"MeasurementUnit"); }
};

}  // namespace word
