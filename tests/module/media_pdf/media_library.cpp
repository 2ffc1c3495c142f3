#include "media_library.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/media/media_host_operations.h"
#include "module/structmodel/pdf_text.h"
#include "platform/pdf/core_hft.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/records.h"
#include "platform/pdf/table_builder.h"
#include "platform/win/paths.h"
#include "standins/pdflib/content/content_writer.h"
#include "standins/pdflib/content/resource_namer.h"
#include "standins/pdflib/documents/document.h"
#include "standins/pdflib/objects/atoms.h"
#include "standins/pdflib/objects/object_store.h"
#include "standins/pdflib/tables/guarded.h"
#include "standins/pdflib/tables/handle_codec.h"
#include "standins/pdflib/tables/library_tables.h"

namespace media_test {

namespace {

namespace lib = standins::pdflib;

// Built once, on first use, and never deleted, so the table pointers handed to the module stay
// valid across successive MediaLibrary objects.
pdf::TableBuilder& ExtendedTables() {
  static pdf::TableBuilder* tables = [] {
    auto* built = new pdf::TableBuilder;
    lib::BindCore(*built);
    lib::BindPdfObj(*built);
    lib::BindDocModel(*built);
    lib::BindStructRead(*built);
    lib::BindStructWrite(*built);
    lib::BindPageEditRead(*built);
    lib::BindPageEditWrite(*built);
    lib::BindPageEditContent(*built);
    lib::BindPendSupport(*built);
    lib::BindBaseExtra(*built);
    lib::BindCoreUtil(*built);
    lib::BindPageEditMedia(*built);
    return built;
  }();
  return *tables;
}

template <typename Op, typename... Args>
auto Call(Op op, Args&&... args) {
  return pdf::Invoke(vlmx::HostTables(), op, std::forward<Args>(args)...);
}

// There is one slot, so one MediaLibrary may live at a time; a second would save the tables of the
// first as if they were the module's own.
pdf::TableSet g_savedTables;

}  // namespace

MediaLibrary::MediaLibrary() {
  // Must come before the loop, which overwrites the same table set in place.
  g_savedTables = vlmx::HostTables();
  pdf::TableSet& tables = vlmx::HostTables();
  for (size_t i = 0; i < pdf::kTableCount; ++i) {
    const auto table = static_cast<pdf::Table>(i);
    tables[table] = {ExtendedTables().Get(table), lib::OfferedVersion(table)};
  }
}

MediaLibrary::~MediaLibrary() { vlmx::HostTables() = g_savedTables; }

ScratchPdf::ScratchPdf(float width, float height, int16_t rotation) {
  document_ = Call(pdf::DocModel::Create);
  objects_ = Call(pdf::DocModel::ObjDocumentOf, document_);
  // The order is left, top, right, bottom in 16.16 fixed point, with the origin at the bottom
  // left: the default page is 0, 792, 612, 0.
  const pdf::FixedRect box{0, pdf::FloatToFixed(height), pdf::FloatToFixed(width), 0};
  page_ = Call(pdf::DocModel::NewPage, document_, pdf::kAfterLast, &box);
  if (rotation != 0) Call(pdf::DocModel::SetRotation, page_, rotation);
  context_ = std::make_unique<vlmx::CConversionContext>();
  context_->pdfDocument = document_;
  context_->pdfObjDocument = objects_;
  // The newest ScratchPdf becomes the current context, even while an older one still exists.
  vlmx::g_pConversionContext = context_.get();
}

ScratchPdf::~ScratchPdf() {
  // Cleared only if it is still this object's, so that ending an older document does not take the
  // context from a newer one.
  if (vlmx::g_pConversionContext == context_.get()) vlmx::g_pConversionContext = nullptr;
  // The page goes first, since it belongs to the document that is closed next.
  Call(pdf::DocModel::ReleasePage, page_);
  Call(pdf::DocModel::Close, document_);
}

void ScratchPdf::Save(const std::string& nativePath) const {
  const std::u16string path = win::FromNativePath(nativePath);
  pdf::SaveParams params;
  params.flags = pdf::kSaveFull;
  params.target = vlmx::MakeHostFilePath(path.c_str());
  Call(pdf::DocModel::Save, document_, &params);
  // The path made for the save belongs to this function and is released once the save has used it.
  Call(pdf::PendSupport::ReleasePath, Call(pdf::PendSupport::DefaultFileSystem), params.target);
}

// Stops at the first missing key and returns that null object. A stream is swapped for its
// dictionary only when another key follows: {"EF", "F", "Subtype"} looks inside the stream F,
// while {"EF", "F"} returns the stream itself, ready for DataOf.
pdf::Object Get(pdf::Object object, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (IsNullObject(object)) return object;
    if (Call(pdf::PdfObj::Type, object) == pdf::ObjectType::Stream)
      object = Call(pdf::PdfObj::StreamDictionary, object);
    object = Call(pdf::PdfObj::DictGetByKey, object, key);
  }
  return object;
}

bool IsNullObject(pdf::Object object) { return Call(pdf::PdfObj::Type, object) == pdf::ObjectType::Null; }

pdf::Object At(pdf::Object array, int32_t index) { return Call(pdf::PdfObj::ArrayGet, array, index); }

std::string NameOf(pdf::Object object) {
  // The atom is asked for only when the object is a name, so a missing entry compares as "" and
  // does not reach NameAtom.
  if (Call(pdf::PdfObj::Type, object) != pdf::ObjectType::Name) return {};
  return Call(pdf::CoreHFT::AtomText, Call(pdf::PdfObj::NameAtom, object));
}

std::string BytesOf(pdf::Object object) {
  int32_t count = 0;
  char* bytes = Call(pdf::PdfObj::StringBytes, object, &count);
  // Uses the returned count, not a terminator, because UTF-16 text contains zero bytes. The
  // library's buffer is freed after this copy.
  std::string text(bytes, static_cast<size_t>(count));
  Call(pdf::PendSupport::Free, bytes);
  return text;
}

// Fixed numbers hold 65536 per unit: 4718592 reads as 72.
double NumberOf(pdf::Object object) { return Call(pdf::PdfObj::FixedValue, object) / 65536.0; }
int32_t IntOf(pdf::Object object) { return Call(pdf::PdfObj::IntegerValue, object); }
bool BoolOf(pdf::Object object) { return Call(pdf::PdfObj::BooleanValue, object); }
int32_t LengthOf(pdf::Object array) { return Call(pdf::PdfObj::ArrayLength, array); }
std::vector<std::string> KeysOf(pdf::Object dictionary) {
  if (Call(pdf::PdfObj::Type, dictionary) == pdf::ObjectType::Stream)
    dictionary = Call(pdf::PdfObj::StreamDictionary, dictionary);
  std::vector<std::string> keys;
  const int32_t count = Call(pdf::PdfObj::DictKeyCount, dictionary);
  for (int32_t i = 0; i < count; ++i)
    keys.emplace_back(Call(pdf::CoreHFT::AtomText, Call(pdf::PdfObj::DictKeyAt, dictionary, i)));
  return keys;
}

std::vector<double> NumbersOf(pdf::Object array) {
  std::vector<double> numbers;
  for (int32_t i = 0; i < LengthOf(array); ++i) numbers.push_back(NumberOf(At(array, i)));
  return numbers;
}

std::string DataOf(pdf::Object stream) {
  // The first call, without a buffer, gives the size; the second fills a string of that size.
  const int64_t size = Call(pdf::PdfObj::StreamData, stream, nullptr, int64_t{0});
  std::string data(static_cast<size_t>(size), '\0');
  Call(pdf::PdfObj::StreamData, stream, data.data(), size);
  return data;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vlmx-media-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs the writable buffer of a named string.
  path_ = mkdtemp(pattern.data());
}

ScratchFolder::~ScratchFolder() { std::filesystem::remove_all(path_); }

std::string ScratchFolder::File(const std::string& name) const { return path_ + "/" + name; }

std::u16string ScratchFolder::WindowsFile(const std::string& name) const {
  return win::FromNativePath(File(name));
}

void WriteFile(const std::string& path, const std::string& bytes) {
  // The stream is a temporary, so the file is flushed and closed before the function returns.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string QpdfProblems(const std::string& path) {
  // Errors are merged into the output so that they appear in the returned text. The quotes allow
  // spaces in the path, but the path must not contain a single quote.
  const std::string command = "qpdf --check '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buffer[512];
  while (pipe != nullptr && fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  const int status = pipe != nullptr ? pclose(pipe) : -1;
  return status == 0 && output.find("No syntax or stream encoding errors") != std::string::npos ? "" : output;
}

}  // namespace media_test
