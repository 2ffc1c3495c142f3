#include "module/capture/doc_binary_patcher.h"

#include <algorithm>

#include "module/capture/doc_fib.h"
#include "module/capture/doc_patch_error.h"
#include "module/capture/doc_stream_io.h"
#include "platform/com/storage/structured_storage.h"

namespace vlmx {
namespace {

// The file and its streams are opened for reading and writing, for this patcher alone.
constexpr com::STGM kPatchMode = com::STGM_READWRITE | com::STGM_SHARE_EXCLUSIVE;

}  // namespace

CDocBinaryPatcher::~CDocBinaryPatcher() {
  ReleaseStorage();
  FreeBuffers();
}

void CDocBinaryPatcher::Run(const std::u16string& path, const DocPatchOptions& options) {
  TakeOptions(options);
  path_ = path;  // the whole path: a shortened one could name another file
  ProcessDocBinary();
}

void CDocBinaryPatcher::RunOnStorage(com::Ptr<com::IStorage> storage, const DocPatchOptions& options) {
  TakeOptions(options);
  path_.clear();
  storage_ = std::move(storage);
  ProcessDocBinary();
}

void CDocBinaryPatcher::TakeOptions(const DocPatchOptions& options) {
  step_ = options.step;
  for (int story = 0; story < kTrailingStory; ++story) {
    storyColour_[story] = options.colours != nullptr ? options.colours[story] : 0;
    storyLimit_[story] = options.limits != nullptr ? options.limits[story] : 0;
  }
  // Story 8 has no colour table entry of its own: it starts like the main text.
  storyColour_[kTrailingStory] = storyColour_[kMainStory];
  printHidden_ = options.printHidden;
  deletedSel_ = options.deletedSel;
}

// The tables stay loaded after a successful pass, for Tables(); a failed pass drops them.
void CDocBinaryPatcher::ProcessDocBinary() {
  storyLimit_[kTrailingStory] = storyLimit_[kMainStory];
  try {
    OpenStorage();
    FreeBuffers();
    LoadTables();
    std::vector<CharRunRecord> runs;
    ReadCharacterRuns(runs);
    FixDeferredTextBoxColors(runs);
    const uint32_t firstPage = PadDocumentStream();
    WriteCharacterRuns(runs, firstPage);
    CommitStreams();
  } catch (...) {
    FreeBuffers();
    ReleaseStorage();
    throw;
  }
  ReleaseStorage();
}

void CDocBinaryPatcher::LoadTables() {
  tables_.chpxBins = ReadBinTable(doc_fib::kFcPlcfBteChpx, doc_fib::kLcbPlcfBteChpx);
  tables_.papxBins = ReadBinTable(doc_fib::kFcPlcfBtePapx, doc_fib::kLcbPlcfBtePapx);
  ReadPieceTable();
  ComputeStoryBounds();
  StripListLevelColors();
  ReadTextBoxes();
}

void CDocBinaryPatcher::OpenStorage() {
  if (!storage_) {
    com::Ptr<com::IStorage> storage;
    if (com::FAILED(com::StgOpenStorage(path_.c_str(), nullptr, kPatchMode, nullptr, 0, storage.Out()))) {
      FailDocPatch(doc_patch_message::kFileOpen);
    }
    storage_ = std::move(storage);
  }
  OpenStreams();
}

void CDocBinaryPatcher::OpenStreams() {
  if (com::FAILED(
          storage_->OpenStream(doc_fib::kDocumentStream, nullptr, kPatchMode, 0, documentStream_.Out()))) {
    FailDocPatch(doc_patch_message::kStreamOpen);
  }
  const uint16_t ident = ReadStreamU16(*documentStream_, doc_fib::kIdent, doc_patch_message::kStream);
  if (ident == doc_fib::kIdentWord95) FailDocPatch(doc_patch_message::kWord95);
  const uint16_t flags = ReadStreamU16(*documentStream_, doc_fib::kFlags, doc_patch_message::kStream);
  if ((flags & doc_fib::kFlagEncrypted) != 0) FailDocPatch(doc_patch_message::kPasswordProtected);
  const char16_t* table =
      (flags & doc_fib::kFlagWhichTable) != 0 ? doc_fib::kTable1Stream : doc_fib::kTable0Stream;
  if (com::FAILED(storage_->OpenStream(table, nullptr, kPatchMode, 0, tableStream_.Out()))) {
    FailDocPatch(doc_patch_message::kStreamOpen);
  }
}

void CDocBinaryPatcher::ReleaseStorage() {
  tableStream_.Reset();
  documentStream_.Reset();
  storage_.Reset();
}

void CDocBinaryPatcher::FreeBuffers() {
  tables_ = DocTables{};
  boxColour_.clear();
  boxDeferred_.clear();
}

}  // namespace vlmx
