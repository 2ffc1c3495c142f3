/*
 * Follows an element's AF array to its first file specification, and from there through EF to the
 * embedded stream. Name, subtype and data are copied into strings, so the result does not depend
 * on the host's buffers. An element without AF gives a default AssociatedFile; past that point
 * each entry is expected to be present.
 */
#include "tests/module/detectors/associated_files.h"

#include "module/include/hft_table.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"

namespace detectors_test {

AssociatedFile FirstAssociatedFile(pdf::Element element) {
  AssociatedFile file;
  const pdf::Object files = vlmx::CallHost(pdf::PdfObj::DictGet, pdf::Object(element), vlmx::MakeAtom("AF"));
  if (files.IsNone()) return file;
  const pdf::Object spec = vlmx::CallHost(pdf::PdfObj::ArrayGet, files, 0);
  const pdf::Object name = vlmx::CallHost(pdf::PdfObj::DictGet, spec, vlmx::MakeAtom("F"));
  int32_t length = 0;
  char* bytes = vlmx::CallHost(pdf::PdfObj::StringBytes, name, &length);
  // Copied by length, since a PDF string may contain zero bytes; the host's buffer is freed only
  // afterwards.
  file.name.assign(bytes, static_cast<size_t>(length));
  vlmx::CallHost(pdf::PendSupport::Free, bytes);
  const pdf::Object ef = vlmx::CallHost(pdf::PdfObj::DictGet, spec, vlmx::MakeAtom("EF"));
  const pdf::Object stream = vlmx::CallHost(pdf::PdfObj::DictGet, ef, vlmx::MakeAtom("F"));
  file.subtype = vlmx::AtomText(vlmx::CallHost(
      pdf::PdfObj::NameAtom, vlmx::CallHost(pdf::PdfObj::DictGet, stream, vlmx::MakeAtom("Subtype"))));
  file.length = vlmx::CallHost(pdf::PdfObj::StreamLength, stream);
  // StreamData writes into this buffer, so it needs its full size first.
  file.data.assign(static_cast<size_t>(file.length), '\0');
  vlmx::CallHost(pdf::PdfObj::StreamData, stream, file.data.data(), file.length);
  file.start = file.data.substr(0, 4);
  return file;
}

}  // namespace detectors_test
