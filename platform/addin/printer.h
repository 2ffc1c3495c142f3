// The add-in's printer object (IAddinPrinter).
#pragma once

#include "platform/addin/setting.h"
#include "platform/com/dispatch.h"

namespace addin {

/// The add-in's view of the PDF printer.
class IAddinPrinter : public com::IDispatch {
 public:
  static constexpr com::IID Iid = com::GuidFromText("{2940557A-43FB-11D2-9758-0060979C3633}");

 protected:
  ~IAddinPrinter() = default;
};

namespace printer {

/// The PDF printer's own name, the argument of PrinterName.
inline constexpr char16_t kPdfPrinterName[] = u"Orvel PDF";
/// Method: the name under which Word lists the printer of a name (BSTR) -> BSTR, empty when
/// that printer is not installed.
inline constexpr Method PrinterName{10};
/// Method: whether a conversion may start, given the text setting 0x12 (BSTR) -> VT_BOOL.
inline constexpr Method Check{0x12};

}  // namespace printer
}  // namespace addin
