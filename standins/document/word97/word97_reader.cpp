/*
 * Opens a compound file by taking the document from its package stream and laying the run colours
 * of the binary streams over it. ReadStreams fetches the three streams, ReadWord97Text turns two
 * of them into text and runs, CheckSameText compares that text with a fresh ContentOf the
 * document, and ApplyColours then formats by position. The check has to come before the colours,
 * since character positions are the only link between the two forms of the document.
 */
#include "standins/document/word97/word97_reader.h"

#include <algorithm>
#include <string>

#include "platform/com/ptr.h"
#include "platform/com/storage/structured_storage.h"
#include "platform/win/paths.h"
#include "standins/document/edit/editor.h"
#include "standins/document/model/document.h"
#include "standins/document/model/story.h"
#include "standins/document/package/package_error.h"
#include "standins/document/word97/word97_format.h"
#include "standins/document/word97/word97_model_content.h"
#include "standins/document/word97/word97_runs.h"

namespace standins::document::word97 {
namespace {

constexpr uint16_t kFlagEncrypted = 0x0100;

std::u16string WindowsPath(const std::filesystem::path& path) { return win::FromNativePath(path.string()); }

Bytes StreamBytes(com::IStorage& root, const char16_t* name) {
  com::Ptr<com::IStream> stream;
  if (com::FAILED(
          root.OpenStream(name, nullptr, com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, 0, stream.Out())))
    throw PackageError("the file is not a Word 97-2003 document of this Word");
  com::STATSTG status;
  stream->Stat(&status, com::STATFLAG_NONAME);
  Bytes bytes(static_cast<size_t>(status.cbSize));
  uint32_t read = 0;
  // A short read counts as a failure too, so a buffer with an unfilled tail is not passed on to
  // the parser.
  if (com::FAILED(stream->Read(bytes.data(), static_cast<uint32_t>(bytes.size()), &read)) ||
      read != bytes.size())
    throw PackageError("the Word 97-2003 file cannot be read");
  return bytes;
}

struct Word97Streams {
  Bytes document, table, package;
};

Word97Streams ReadStreams(const std::filesystem::path& path) {
  com::Ptr<com::IStorage> root;
  if (com::FAILED(com::StgOpenStorage(WindowsPath(path).c_str(), nullptr,
                                      com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, nullptr, 0, root.Out())))
    throw PackageError("the file is not a Word 97-2003 document");
  Word97Streams streams;
  streams.document = StreamBytes(*root, streams::kDocument);
  // The flags below are read at 0x0A and 0x0B, which takes at least 12 bytes.
  if (streams.document.size() < 0x0C) throw PackageError("the Word 97-2003 file is damaged");
  const uint16_t flags = static_cast<uint16_t>(streams.document[0x0A] | (streams.document[0x0B] << 8));
  // Tested before the other streams are opened, so an encrypted file is reported as such and not
  // as one lacking a stream.
  if ((flags & kFlagEncrypted) != 0) throw PackageError("the Word 97-2003 file is encrypted");
  // The file may hold its tables in either of two streams; this flag tells which one belongs to
  // the text.
  const bool tableOne = (flags & format::kFlagWhichTableStream) != 0;
  streams.table = StreamBytes(*root, tableOne ? streams::kTableOne : streams::kTableZero);
  streams.package = StreamBytes(*root, streams::kPackage);
  return streams;
}

/// Where each written story begins in the file's text.
struct StorySpan {
  // Borrowed from the Document, which must outlive the span.
  Story* story;
  uint32_t start, end;
};

std::vector<StorySpan> StorySpans(Document& document, const Word97Text& text) {
  std::vector<StorySpan> spans;
  uint32_t start = 0;
  for (size_t index = 0; index < kWord97StoryCount; ++index) {
    // Stories lie end to end in one text: with counts 100, 20 and 5 they start at 0, 100 and 120.
    // A story that the document lacks gets no span but still moves `start` on.
    const uint32_t end = start + text.storyCounts[index];
    Story* story = nullptr;
    if (index == static_cast<size_t>(Word97Story::Main)) story = &document.Main();
    if (index == static_cast<size_t>(Word97Story::Footnotes)) story = document.Footnotes();
    if (index == static_cast<size_t>(Word97Story::Endnotes)) story = document.Endnotes();
    if (story != nullptr) spans.push_back({story, start, end});
    start = end;
  }
  return spans;
}

/// The text must still be the document's, position for position, or the colours would land
/// on other characters.
void CheckSameText(const Document& document, const Word97Text& text) {
  const Word97Content content = ContentOf(document);
  for (size_t story = 0; story < kWord97StoryCount; ++story) {
    // Compared story by story, because the joined text could be equal while a boundary between two
    // stories had moved.
    if (content.stories[story].size() != text.storyCounts[story])
      throw PackageError("the Word 97-2003 file's text no longer matches its document");
  }
  const std::u16string expected = content.AllText();
  // Only the expected length is compared: the file's text may go on with the closing paragraph
  // mark that follows the last story when there are notes. A shorter text fails the comparison.
  if (text.text.compare(0, expected.size(), expected) != 0)
    throw PackageError("the Word 97-2003 file's text no longer matches its document");
}

void ApplyColours(Document& document, const Word97Text& text) {
  Editor editor(document);
  for (const StorySpan& span : StorySpans(document, text)) {
    for (const ColouredRun& run : text.runs) {
      // A run without a colour leaves the formatting from the package as it is.
      if (!run.colour) continue;
      // Clips the run to the story and makes it relative to the story's start. A run over 90 to
      // 110 colours positions 0 to 10 of a story that starts at 100; its other part is handled
      // with the neighbouring span.
      const uint32_t from = std::max(run.cpStart, span.start), to = std::min(run.cpEnd, span.end);
      if (from >= to) continue;
      const uint32_t rgb = *run.colour;
      editor.Format(
          *span.story, static_cast<int32_t>(from - span.start), static_cast<int32_t>(to - span.start),
          [rgb](CharacterProperties& properties) {
            properties.color = Color{false, rgb, {}};
          },
          FormatEffect::PaintOnly);
    }
  }
}

}  // namespace

bool IsSavedWord97File(const std::filesystem::path& path) {
  // Compared with S_OK itself, because S_FALSE, the answer for a file that is no compound file,
  // also counts as success.
  if (com::StgIsStorageFile(WindowsPath(path).c_str()) != com::S_OK) return false;
  com::Ptr<com::IStorage> root;
  if (com::FAILED(com::StgOpenStorage(WindowsPath(path).c_str(), nullptr,
                                      com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, nullptr, 0, root.Out())))
    return false;
  // A stream counts as present when it can be opened; its content is not looked at here.
  const auto has = [&](const char16_t* name) {
    com::Ptr<com::IStream> stream;
    return com::SUCCEEDED(
        root->OpenStream(name, nullptr, com::STGM_READ | com::STGM_SHARE_EXCLUSIVE, 0, stream.Out()));
  };
  return has(streams::kDocument) && has(streams::kPackage);
}

std::unique_ptr<Document> OpenWord97File(const std::filesystem::path& path) {
  const Word97Streams streams = ReadStreams(path);
  std::unique_ptr<Document> document = Document::Open(
      std::string_view(reinterpret_cast<const char*>(streams.package.data()), streams.package.size()));
  const Word97Text text = ReadWord97Text(streams.document, streams.table);
  CheckSameText(*document, text);
  ApplyColours(*document, text);
  // Comes after the colour edits, so that the saved state is set on the document as it is
  // returned.
  document->SetSaved(true);
  return document;
}

}  // namespace standins::document::word97
