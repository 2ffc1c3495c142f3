/*
 * Embeds files in a PDF: it builds a file specification with the file's bytes in a stream and
 * lists it in the document's EmbeddedFiles name tree. EmbedFileInDocument is the common path,
 * while the two functions after it prepare a description or a temporary copy and then call it. The
 * specification is built before the tree is touched, so a file that cannot be opened adds nothing.
 * File, stream and temporary copy are released by destructors, which also run when a host error
 * passes through.
 */
#include "module/structmodel/embedded_files.h"

#include <optional>
#include <string_view>

#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/structmodel/host_text.h"
#include "module/structmodel/pdf_date.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "module/workflow/file_paths.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"
#include "platform/pdf/records.h"
#include "platform/win/code_pages.h"
#include "platform/win/files.h"
#include "platform/win/temp_folder.h"

namespace vlmx {

namespace {

namespace po = pdf::PdfObj;

constexpr int32_t kStreamBufferSize = 0x1000;
constexpr std::u16string_view kTempPrefix = u"Pnd";

// Returns the value it stored, so a new object can be created, entered and used in one expression.
pdf::Object Put(pdf::Object dictionary, const char* key, pdf::Object value) {
  CallHost(po::DictPut, dictionary, MakeAtom(key), value);
  return value;
}

pdf::Object Name(pdf::ObjDocument objects, const char* text) {
  return CallHost(po::NewName, objects, false, MakeAtom(text));
}

pdf::Object ByteString(pdf::ObjDocument objects, const std::string& bytes) {
  return CallHost(po::NewString, objects, false, bytes.data(), static_cast<int32_t>(bytes.size()));
}

/// FE FF and the name in UTF-16BE: the name-tree key.
std::string KeyBytes(const std::u16string& name) {
  // Big-endian units make byte order agree with the order of the UTF-16 units, which the sorted
  // insertion relies on. The name "A" becomes FE FF 00 41.
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : name) {
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  return bytes;
}

/// A dictionary's entry, made when it is missing.
pdf::Object EntryOrNew(pdf::ObjDocument objects, pdf::Object dictionary, const char* key, bool array,
                       int32_t capacity) {
  // A missing key comes back as the null object, which is what the test below looks for.
  pdf::Object value = CallHost(po::DictGet, dictionary, MakeAtom(key));
  if (CallHost(po::Type, value) != pdf::ObjectType::Null) return value;
  value = array ? CallHost(po::NewArray, objects, false, capacity)
                : CallHost(po::NewDictionary, objects, false, capacity);
  return Put(dictionary, key, value);
}

/// The one leaf of the EmbeddedFiles tree that the module writes into.
pdf::Object EmbeddedFilesLeaf(pdf::Document document, pdf::ObjDocument objects) {
  const pdf::Atom treeName = MakeAtom("EmbeddedFiles");
  pdf::NameTree tree = CallHost(pdf::DocModel::GetNameTree, document, treeName);
  if (!CallHost(pdf::DocModel::NameTreeIsValid, tree))
    tree = CallHost(pdf::DocModel::CreateNameTree, document, treeName);
  // The tree handle's value is used as the object of the tree's root dictionary.
  const pdf::Object kids = EntryOrNew(objects, pdf::Object(tree.Value()), "Kids", true, 1);
  // The first kid serves as the leaf, whatever other kids the tree has.
  pdf::Object leaf = CallHost(po::ArrayGet, kids, 0);
  if (CallHost(po::Type, leaf) != pdf::ObjectType::Null) return leaf;
  // A name tree's kids are indirect references: readers reject, or repair, a node written inline.
  leaf = CallHost(po::NewDictionary, objects, true, 1);
  CallHost(po::ArrayInsert, kids, 0, leaf);
  return leaf;
}

/// Where a key goes in Names so that the keys stay in ascending byte order; the limits follow.
int32_t InsertionIndex(pdf::ObjDocument objects, pdf::Object leaf, pdf::Object names,
                       const std::string& key) {
  // Limits holds the least and the greatest key of the leaf and must cover the new key before it
  // is inserted.
  const pdf::Object limits = CallHost(po::DictGet, leaf, MakeAtom("Limits"));
  // A leaf without Limits is taken as empty: the key becomes both bounds and goes to the front.
  if (CallHost(po::Type, limits) == pdf::ObjectType::Null) {
    const pdf::Object fresh = Put(leaf, "Limits", CallHost(po::NewArray, objects, false, 2));
    CallHost(po::ArrayPut, fresh, 0, ByteString(objects, key));
    CallHost(po::ArrayPut, fresh, 1, ByteString(objects, key));
    return 0;
  }
  if (key < CosStringBytes(CallHost(po::ArrayGet, limits, 0)))
    CallHost(po::ArrayPut, limits, 0, ByteString(objects, key));
  if (key > CosStringBytes(CallHost(po::ArrayGet, limits, 1)))
    CallHost(po::ArrayPut, limits, 1, ByteString(objects, key));
  const int32_t length = CallHost(po::ArrayLength, names);
  int32_t index = 0;
  while (index < length && CosStringBytes(CallHost(po::ArrayGet, names, index)) < key) index += 2;
  // Names alternates key and value, so the search steps by 2 and the result is even. With keys "a"
  // and "c" at 0 and 2, "b" gets index 2. An equal key stops the search too, so a duplicate goes
  // before the existing entry, which stays.
  return index;
}

void ListAsAssociatedFile(pdf::ObjDocument objects, pdf::Object fileSpec) {
  const pdf::Object catalog = CallHost(po::Catalog, objects);
  const pdf::Object associated = EntryOrNew(objects, catalog, "AF", true, 1);
  // The specification is an indirect object, so this array and the name tree refer to the same
  // one.
  CallHost(po::ArrayInsert, associated, 0, fileSpec);
}

pdf::Object FileSpecOf(pdf::ObjDocument objects, const EmbeddedFile& file) {
  const ScopedHostPath path(file.path);
  // A path the host cannot represent gives the null object, which makes EmbedFileInDocument stop.
  if (path.Get().IsNone()) return CallHost(po::Null);
  return CreateEmbeddedFileSpec(objects, path.Get(), CallHost(pdf::PendSupport::DefaultFileSystem), file);
}

void PutDate(pdf::ObjDocument objects, pdf::Object params, const char* key, const pdf::HostDate& date) {
  Put(params, key, ByteString(objects, FormatPdfDate(date)));
}

void PutFileDates(pdf::ObjDocument objects, pdf::FileSystem fileSystem, pdf::HostPath path,
                  pdf::Object params) {
  pdf::FileProperties properties;
  // Dates are optional: when the properties cannot be read, the file is embedded without them.
  if (!CallHost(pdf::PendSupport::FilePropertiesOf, fileSystem, path, &properties)) return;
  if (properties.hasCreationDate) PutDate(objects, params, "CreationDate", properties.creationDate);
  if (properties.hasModificationDate) PutDate(objects, params, "ModDate", properties.modificationDate);
}

/// An open host file, closed when it goes.
class OpenHostFile {
 public:
  OpenHostFile(pdf::FileSystem fileSystem, pdf::HostPath path) {
    // Any result but 0 is a failed open. The handle is then reset, so the destructor has nothing
    // to close.
    if (CallHost(pdf::PendSupport::OpenFile, fileSystem, path, pdf::PendSupport::kOpenRead, &file_) != 0)
      file_ = pdf::HostFile();
  }
  ~OpenHostFile() {
    if (file_.IsNone()) return;
    // A destructor must not let an exception out, or the program ends; the host step catches it.
    TryHostStep("CreateEmbeddedFileSpec close", [&] { CallHost(pdf::PendSupport::CloseFile, file_); });
  }
  // A copy would close the same host file a second time.
  OpenHostFile(const OpenHostFile&) = delete;
  OpenHostFile& operator=(const OpenHostFile&) = delete;
  pdf::HostFile Get() const { return file_; }

 private:
  pdf::HostFile file_;
};

std::u16string FileNameOf(const std::u16string& path) {
  const std::size_t slash = path.rfind(u'\\');
  // "C:\docs\a.docx" gives "a.docx"; a path without a backslash is returned whole.
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

std::optional<std::u16string> TemporaryCopyOf(const std::u16string& source) {
  const std::u16string folder = win::GetTempPathW();
  std::u16string copy;
  // With the number 0 Windows picks a unique name and creates an empty file to claim it. That file
  // is deleted below, and the copy takes over its name.
  if (folder.empty() || win::GetTempFileNameW(folder, kTempPrefix, 0, &copy) == 0) return std::nullopt;
  win::DeleteFileW(copy);
  if (!win::CopyFileW(source, copy, false)) return std::nullopt;
  return copy;
}

}  // namespace

void EmbedFileInDocument(pdf::Document document, const EmbeddedFile& file) {
  const pdf::ObjDocument objects = CallHost(pdf::DocModel::ObjDocumentOf, document);
  const pdf::Object fileSpec = FileSpecOf(objects, file);
  // Returns before the name tree is created or changed.
  if (CallHost(po::Type, fileSpec) == pdf::ObjectType::Null) return;
  const pdf::Object leaf = EmbeddedFilesLeaf(document, objects);
  const pdf::Object names = EntryOrNew(objects, leaf, "Names", true, 2);
  const std::string key = KeyBytes(file.name);
  const int32_t index = InsertionIndex(objects, leaf, names, key);
  // The value goes in first and the key at the same index after it, which pushes the value one
  // place on. At index 2 the result is the key at 2 and the specification at 3, the order a name
  // tree needs.
  CallHost(po::ArrayInsert, names, index, fileSpec);
  CallHost(po::ArrayInsert, names, index, ByteString(objects, key));
  if (file.associatedA || file.associatedB) ListAsAssociatedFile(objects, fileSpec);
}

void AttachFileToDocument(pdf::Document document, EmbeddedFile file) {
  // The parameter is the function's own copy, so filling in the description does not alter the
  // caller's record.
  if (file.description.empty()) file.description = file.name;
  EmbedFileInDocument(document, file);
}

void EmbedSourceDocumentCopy(pdf::Document document, const std::u16string& sourcePath) {
  const std::optional<std::u16string> copy = TemporaryCopyOf(sourcePath);
  if (!copy) return;
  // Deletes the temporary copy on every way out, exceptions included. It refers to the path held
  // by the optional above, which outlives it.
  struct DeleteCopy {
    const std::u16string& path;
    ~DeleteCopy() { win::DeleteFileW(path); }
  } deleteCopy{*copy};
  const std::u16string name = FileNameOf(sourcePath);
  // The bytes come from the copy, but the entry carries the source's file name. With both
  // association flags false it is not listed in the catalog's AF array.
  EmbedFileInDocument(document, EmbeddedFile{*copy, name, "", name, false, false});
}

pdf::Object CreateEmbeddedFileSpec(pdf::ObjDocument objects, pdf::HostPath path, pdf::FileSystem fileSystem,
                                   const EmbeddedFile& file) {
  // Declared before the stream, so it is destroyed after it: the stream that reads from the file
  // closes first.
  const OpenHostFile opened(fileSystem, path);
  if (opened.Get().IsNone()) return CallHost(po::Null);
  // The starting value doubles as the failure mark: if the size call leaves it at -1, no
  // specification is made.
  int64_t size = -1;
  CallHost(pdf::PendSupport::FileSize64, opened.Get(), &size, 0);
  if (size == -1) return CallHost(po::Null);
  const pdf::HostStream stream =
      CallHost(pdf::PendSupport::NewFileReadStream, opened.Get(), kStreamBufferSize);
  struct CloseStream {
    pdf::HostStream stream;
    ~CloseStream() {
      TryHostStep("CreateEmbeddedFileSpec close stream",
                  [&] { CallHost(pdf::PendSupport::CloseStream, stream); });
    }
  } closeStream{stream};
  const pdf::Object fileSpec = BuildFileSpecDictionary(objects, stream, file.name, file.description);
  // Goes back through EF and F to the stream that BuildFileSpecDictionary has just made, whose
  // Params dictionary is filled in here.
  const pdf::Object embedded =
      CallHost(po::DictGet, CallHost(po::DictGet, fileSpec, MakeAtom("EF")), MakeAtom("F"));
  const pdf::Object streamDictionary = CallHost(po::StreamDictionary, embedded);
  const pdf::Object params = CallHost(po::DictGet, streamDictionary, MakeAtom("Params"));
  PutFileDates(objects, fileSystem, path, params);
  Put(params, "Size",
      CallHost(po::NewInteger, objects, false, CallHost(pdf::PendSupport::FileSize, opened.Get())));
  Put(streamDictionary, "Subtype", Name(objects, file.mimeType.c_str()));
  return fileSpec;
}

pdf::Object BuildFileSpecDictionary(pdf::ObjDocument objects, pdf::HostStream source,
                                    const std::u16string& name, const std::u16string& description) {
  const pdf::Object fileSpec = CallHost(po::NewDictionary, objects, true, 3);
  const pdf::Object files = CallHost(po::NewDictionary, objects, false, 1);
  const pdf::Object attributes = CallHost(po::NewDictionary, objects, false, 5);
  // The filter must be in the dictionary before the stream is made, as the host encodes the source
  // data with it. The length -1 in that call means reading to the end of the source.
  Put(attributes, "Filter", Name(objects, "FlateDecode"));
  const pdf::Object stream =
      CallHost(po::NewStream, objects, true, source, 0, true, attributes, CallHost(po::Null), int64_t{-1});
  const pdf::Object streamDictionary = CallHost(po::StreamDictionary, stream);
  Put(streamDictionary, "Length",
      CallHost(po::NewInteger, objects, false, static_cast<int32_t>(CallHost(po::StreamLength, stream))));
  Put(fileSpec, "UF", MakeCosTextString(objects, false, name.c_str()));
  // F holds the name in the system's ANSI code page, which cannot express every character; UF
  // above keeps the full Unicode name.
  Put(fileSpec, "F", ByteString(objects, win::WideToMultiByte(win::GetACP(), name)));
  Put(fileSpec, "Desc", MakeCosTextString(objects, false, description.c_str()));
  Put(fileSpec, "Type", Name(objects, "Filespec"));
  Put(files, "F", stream);
  Put(fileSpec, "EF", files);
  Put(streamDictionary, "Type", Name(objects, "EmbeddedFile"));
  // Left empty here, but it has to exist: CreateEmbeddedFileSpec fetches it to add the dates and
  // the size.
  Put(streamDictionary, "Params", CallHost(po::NewDictionary, objects, true, 3));
  // Written for every specification, whether or not the file is also listed in AF.
  Put(fileSpec, "AFRelationship", Name(objects, "Source"));
  return fileSpec;
}

}  // namespace vlmx
