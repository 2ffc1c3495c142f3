#include "module/workflow/dictionary_copy.h"

#include "module/include/hft_table.h"
#include "platform/pdf/pdf_obj.h"

namespace vlmx {

pdf::Object CopyOfDictionary(pdf::Object dict) {
  const pdf::ObjDocument objects = CallHost(pdf::PdfObj::DocumentOf, dict);
  const int32_t count = CallHost(pdf::PdfObj::DictKeyCount, dict);
  const pdf::Object copy = CallHost(pdf::PdfObj::NewDictionary, objects, false, count);
  for (int32_t i = 0; i < count; ++i) {
    const pdf::Atom key = CallHost(pdf::PdfObj::DictKeyAt, dict, i);
    CallHost(pdf::PdfObj::DictPut, copy, key, CallHost(pdf::PdfObj::DictGet, dict, key));
  }
  return copy;
}

}  // namespace vlmx
