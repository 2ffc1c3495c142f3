/*
 * Sets up a conversion request on a PDF library and reads back the structure elements and
 * dictionaries that the module writes. Construction installs the library's tables first, then
 * creates a document and publishes the context through a global pointer; destruction goes the
 * opposite way. The readers go through the installed tables, so they work only while the request
 * lives. Names and strings arrive in buffers that the reader must release, which one helper does
 * after copying them.
 */
#include "tests/module/tagging_core/pdf_request.h"

#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/struct_read.h"
#include "platform/pdf/struct_write.h"
#include "standins/pdflib/tables/library_tables.h"

namespace tagging_test {

namespace {

// The core table has its own setter, and the loop starts at 1, so entry 0 is not assigned here.
// The offered version is asked for first because the lookup needs it, and it is stored beside the
// table.
void InstallLibraryTables() {
  vlmx::SetCoreHft(standins::pdflib::CoreTable());
  pdf::TableSet& tables = vlmx::HostTables();
  for (size_t i = 1; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    const pdf::TableVersion version = standins::pdflib::OfferedVersion(table);
    tables[table] = {standins::pdflib::FindTable(pdf::TableName(table), version), version};
  }
}

// Takes over the buffer: the bytes are copied before the library frees them. The length decides
// where the text ends, so zero bytes inside UTF-16 text survive.
std::string TakeBytes(char* bytes, int32_t length) {
  std::string text(bytes, static_cast<size_t>(length));
  vlmx::CallHost(pdf::PendSupport::Free, bytes);
  return text;
}

}  // namespace

PdfRequest::InstalledTables::InstalledTables() { InstallLibraryTables(); }

// Runs after the request's destructor body and after the frame is gone, so closing the document
// still finds the tables installed.
PdfRequest::InstalledTables::~InstalledTables() { vlmx::ClearHostHfts(); }

PdfRequest::PdfRequest() {
  context.pdfDocument = Call(pdf::DocModel::Create);
  context.pdfObjDocument = Call(pdf::DocModel::ObjDocumentOf, context.pdfDocument);
  // With dynamic view on, a tagging context calls into KDXLibrary, so a test that sets this to 0
  // binds that slot first.
  context.settings.dynamicViewOff = 1;
  // The global points into this object, and the destructor sets it to null, so two requests must
  // not overlap.
  vlmx::g_pConversionContext = &context;
}

PdfRequest::~PdfRequest() {
  vlmx::g_pConversionContext = nullptr;
  Call(pdf::DocModel::Close, context.pdfDocument);
}

pdf::Element PdfRequest::NewElement(const char* type) const {
  pdf::Element element;
  Call(pdf::StructWrite::CreateElement, context.pdfDocument, &element, vlmx::MakeAtom(type), 0);
  return element;
}

std::string PdfRequest::TypeOf(pdf::Element element) const {
  const char* text = vlmx::AtomText(Call(pdf::StructRead::Type, element));
  return text == nullptr ? "" : text;
}

std::vector<pdf::Element> PdfRequest::Kids(pdf::Element element) const {
  std::vector<pdf::Element> kids;
  const int32_t count = Call(pdf::StructRead::KidCount, element);
  for (int32_t i = 0; i < count; ++i) {
    pdf::Element kid;
    pdf::ContentObject content;
    Call(pdf::StructRead::KidAt, element, i, &kid, &content, nullptr);
    // Kids that are content rather than elements leave the handle empty and are skipped, so a
    // position in the result can be lower than the kid's own index.
    if (!kid.IsNone()) kids.push_back(kid);
  }
  return kids;
}

std::vector<pdf::Object> PdfRequest::Attributes(pdf::Element element) const {
  std::vector<pdf::Object> attributes;
  const int32_t count = Call(pdf::StructRead::AttributeObjectCount, element);
  for (int32_t i = 0; i < count; ++i)
    attributes.push_back(Call(pdf::StructRead::AttributeObjectAt, element, i));
  return attributes;
}

std::string PdfRequest::NameAt(pdf::Object dictionary, const char* key) const {
  const pdf::Object name = Call(pdf::PdfObj::DictGetByKey, dictionary, key);
  // A missing key or a value of another type ends here, before any buffer is requested.
  if (Call(pdf::PdfObj::Type, name) != pdf::ObjectType::Name) return "";
  int32_t length = 0;
  char* bytes = Call(pdf::PdfObj::NameBytes, name, &length);
  return TakeBytes(bytes, length);
}

int32_t PdfRequest::IntegerAt(pdf::Object dictionary, const char* key) const {
  return Call(pdf::PdfObj::IntegerValue, Call(pdf::PdfObj::DictGetByKey, dictionary, key));
}

std::vector<pdf::Fixed> PdfRequest::FixedArrayAt(pdf::Object dictionary, const char* key) const {
  const pdf::Object array = Call(pdf::PdfObj::DictGetByKey, dictionary, key);
  std::vector<pdf::Fixed> values;
  const int32_t count = Call(pdf::PdfObj::ArrayLength, array);
  for (int32_t i = 0; i < count; ++i)
    values.push_back(Call(pdf::PdfObj::FixedValue, Call(pdf::PdfObj::ArrayGet, array, i)));
  return values;
}

// Returns the raw bytes, including any byte order mark. The type is not checked, so the key must
// hold a string.
std::string PdfRequest::StringAt(pdf::Object dictionary, const char* key) const {
  const pdf::Object text = Call(pdf::PdfObj::DictGetByKey, dictionary, key);
  int32_t length = 0;
  char* bytes = Call(pdf::PdfObj::StringBytes, text, &length);
  return TakeBytes(bytes, length);
}

// A key whose value is the null object counts as absent too.
bool PdfRequest::Has(pdf::Object dictionary, const char* key) const {
  return Call(pdf::PdfObj::Type, Call(pdf::PdfObj::DictGetByKey, dictionary, key)) != pdf::ObjectType::Null;
}

}  // namespace tagging_test
