// A conversion request over the real PDF library: its tables installed as the module's, a new
// document in the request's context, and readers of what the module wrote.
#pragma once

#include <string>
#include <vector>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"
#include "platform/pdf/table_builder.h"

namespace tagging_test {

/// Installs the library and a request for its lifetime; host errors inside throw.
class PdfRequest {
 public:
  PdfRequest();
  ~PdfRequest();
  PdfRequest(const PdfRequest&) = delete;
  PdfRequest& operator=(const PdfRequest&) = delete;

  template <typename Signature, typename... Args>
  auto Call(pdf::Operation<Signature> op, Args&&... args) const {
    return vlmx::CallHost(op, std::forward<Args>(args)...);
  }

  /// An element of a type, attached nowhere.
  pdf::Element NewElement(const char* type) const;
  /// The type name of an element.
  std::string TypeOf(pdf::Element element) const;
  /// The element kids of an element, in order.
  std::vector<pdf::Element> Kids(pdf::Element element) const;
  /// The attribute objects of an element, in order.
  std::vector<pdf::Object> Attributes(pdf::Element element) const;
  /// The name under a key of a dictionary, or "" when there is none.
  std::string NameAt(pdf::Object dictionary, const char* key) const;
  /// The integer under a key.
  int32_t IntegerAt(pdf::Object dictionary, const char* key) const;
  /// The 16.16 numbers of an array under a key.
  std::vector<pdf::Fixed> FixedArrayAt(pdf::Object dictionary, const char* key) const;
  /// The bytes of a string under a key.
  std::string StringAt(pdf::Object dictionary, const char* key) const;
  /// Whether a dictionary has a key.
  bool Has(pdf::Object dictionary, const char* key) const;

  vlmx::CConversionContext context;
  /// Slots that the library lacks, bound by a test (KDXLibrary, say).
  pdf::TableBuilder extras;

 private:
  /// The library's tables as the module's for its lifetime, installed before the frame.
  struct InstalledTables {
    InstalledTables();
    ~InstalledTables();
  };
  InstalledTables tables_;
  vlmx::HostFrame frame_;
};

}  // namespace tagging_test
