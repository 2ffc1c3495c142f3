/*
 * Saves a document as a compound file with a document stream, a table stream and, if there is one,
 * the .docx package. SaveWord97File gathers the content and builds all the bytes in memory, then
 * WriteWord97File creates the file, writes the streams and commits. Failures in the storage calls
 * pass through Check and surface as PackageError.
 */
#include "standins/document/word97/word97_file.h"

#include <string>

#include "platform/com/ptr.h"
#include "platform/com/storage/structured_storage.h"
#include "platform/win/paths.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_format.h"
#include "standins/document/word97/word97_model_content.h"

namespace standins::document::word97 {
namespace {

// Shared by the file and its streams: structured storage requires exclusive access for a stream
// opened inside a storage.
constexpr com::STGM kCreateMode = com::STGM_CREATE | com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE;

void Check(com::HRESULT result, const char* what) {
  if (com::FAILED(result))
    throw PackageError(std::string("the Word 97-2003 file cannot be written: ") + what);
}

void WriteStream(com::IStorage& root, const char16_t* name, const Bytes& bytes) {
  com::Ptr<com::IStream> stream;
  Check(root.CreateStream(name, kCreateMode, 0, 0, stream.Out()), "a stream cannot be made");
  uint32_t written = 0;
  Check(stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written),
        "a stream cannot be written");
  // Write can report success with fewer bytes than asked for, so the count is checked as well as
  // the result.
  if (written != bytes.size())
    throw PackageError("the Word 97-2003 file cannot be written: a stream is short");
}

}  // namespace

void WriteWord97File(const std::filesystem::path& path, const Word97Streams& word97Streams) {
  com::Ptr<com::IStorage> root;
  Check(com::StgCreateDocfile(win::FromNativePath(path.string()).c_str(), kCreateMode, 0, root.Out()),
        "the file cannot be made");
  WriteStream(*root, streams::kDocument, word97Streams.document);
  WriteStream(*root, streams::kTableOne, word97Streams.table);
  // An empty package gets no stream at all, so a reader can tell its absence from the stream's.
  if (!word97Streams.package.empty()) WriteStream(*root, streams::kPackage, word97Streams.package);
  Check(root->Commit(com::STGC_DEFAULT), "the file cannot be committed");
}

void SaveWord97File(Document& document, const std::filesystem::path& path) {
  // Text boxes need the drawing and text-box tables, which this writer does not make; a copy
  // without them would show their text in no colour of its own.
  if (const Story* boxes = document.TextBoxes(); boxes != nullptr && boxes->ParagraphCount() > 0)
    throw PackageError("text boxes cannot be saved in the Word 97-2003 format");
  // The streams and the package are built before the path is touched. An exception up to this
  // point, the refusal of text boxes included, leaves an existing file as it was.
  Word97Streams streams = BuildWord97Streams(ContentOf(document));
  const std::string package = document.SaveToBytes();
  streams.package.assign(package.begin(), package.end());
  WriteWord97File(path, streams);
}

}  // namespace standins::document::word97
