#include "platform/win/code_page_converters.h"

#include <unicode/ucnv.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace win {

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

/// An ICU converter for a Windows code page number, trying the names ICU knows them by.
Converter OpenConverter(uint32_t codePage) {
  const std::string number = std::to_string(codePage);
  for (const std::string& name : {"windows-" + number, "cp" + number, "ibm-" + number}) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_SUCCESS(status) && converter != nullptr) return converter;
  }
  return nullptr;
}

}  // namespace

UConverter* ThreadConverter(uint32_t codePage) {
  // A code page ICU does not know is kept as null, so that asking again costs no second search.
  thread_local std::unordered_map<uint32_t, Converter> converters;
  auto found = converters.find(codePage);
  if (found == converters.end()) found = converters.emplace(codePage, OpenConverter(codePage)).first;
  return found->second.get();
}

}  // namespace win
