/*
 * Opens and creates compound files over two kinds of backing, a file on disk and an ILockBytes
 * array, and hands out the root storage object. The four open and create calls first check their
 * pointers, null the out parameter and check the mode, and only then touch any bytes. Opening
 * loads the whole content and parses it into an element tree; creating starts from an empty root
 * and commits it before returning. Both ways end in a shared Docfile that takes over the backing
 * and the root and is passed to the root object.
 */
#include "platform/com/storage/structured_storage.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/com/storage/backing.h"
#include "platform/com/storage/compound_file_format.h"
#include "platform/com/storage/docfile.h"
#include "platform/com/storage/storage_object.h"
#include "platform/com/storage/stream_object.h"
#include "platform/win/paths.h"

namespace com {
namespace {

using docfile::Backing;
using docfile::Docfile;
using docfile::ElementPtr;

// Root flags that these storages do not offer.
constexpr STGM kUnofferedRootFlags =
    STGM_CONVERT | STGM_PRIORITY | STGM_DELETEONRELEASE | STGM_SIMPLE | STGM_DIRECT_SWMR;

// Setting all the access bits at once names none of read, write or read-write, so it is refused
// first. Of alsoAllowed only STGM_CREATE counts: 0 keeps that flag among the refused ones, and
// passing STGM_CREATE masks it out of them.
HRESULT CheckRootMode(STGM mode, STGM alsoAllowed) {
  if ((mode & STGM_ACCESS_MASK) == STGM_ACCESS_MASK) return STG_E_INVALIDFLAG;
  if ((mode & (kUnofferedRootFlags | (STGM_CREATE & ~alsoAllowed))) != 0) return STG_E_INVALIDFLAG;
  return S_OK;
}

HRESULT CheckCreateMode(STGM mode) {
  const HRESULT hr = CheckRootMode(mode, STGM_CREATE);
  if (FAILED(hr)) return hr;
  // Creating writes the empty file at once, so a read-only mode cannot be honoured.
  return docfile::ModeWrites(mode) ? S_OK : STG_E_INVALIDFLAG;
}

HRESULT HandOutRoot(std::unique_ptr<Backing> backing, ElementPtr root, STGM mode, std::u16string statName,
                    IStorage** storage) {
  auto file = std::make_shared<Docfile>(std::move(backing), std::move(root), mode);
  *storage = docfile::MakeRootStorageObject(std::move(file), mode, std::move(statName)).Detach();
  return S_OK;
}

// Parsing comes before any Docfile exists, so bad content returns its error with the out parameter
// still null as the caller set it, and the backing is dropped here.
HRESULT OpenFromBytes(const std::vector<uint8_t>& bytes, std::unique_ptr<Backing> backing, STGM mode,
                      std::u16string statName, IStorage** storage) {
  ElementPtr root;
  const HRESULT hr = docfile::ReadCompoundFile(bytes, root);
  if (FAILED(hr)) return hr;
  return HandOutRoot(std::move(backing), std::move(root), mode, std::move(statName), storage);
}

// A new, empty root, written to its backing at once so that the file exists from now on.
HRESULT CreateEmpty(std::unique_ptr<Backing> backing, STGM mode, std::u16string statName,
                    IStorage** storage) {
  auto file =
      std::make_shared<Docfile>(std::move(backing), docfile::NewElement(u"Root Entry", STGTY_STORAGE), mode);
  // The root is marked as changed and committed before a storage object is made, so a backing that
  // cannot be written fails the whole call and the caller gets no object.
  file->MarkChanged();
  const HRESULT hr = file->CommitRoot();
  if (FAILED(hr)) return hr;
  *storage = docfile::MakeRootStorageObject(std::move(file), mode, std::move(statName)).Detach();
  return S_OK;
}

std::optional<std::string> NativePathOf(const char16_t* path) {
  if (path == nullptr || *path == u'\0') return std::nullopt;
  return win::ToNativePath(path);
}

// Anything stat can reach counts as existing, a directory included.
bool FileExists(const std::string& nativePath) {
  struct stat info {};
  return ::stat(nativePath.c_str(), &info) == 0;
}

}  // namespace

HRESULT StgOpenStorage(const char16_t* path, IStorage* priority, STGM mode, const char16_t* const* exclude,
                       uint32_t, IStorage** storage) {
  if (storage == nullptr) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  if (priority != nullptr || exclude != nullptr) return STG_E_INVALIDFUNCTION;
  HRESULT hr = CheckRootMode(mode, 0);
  if (FAILED(hr)) return hr;
  const std::optional<std::string> native = NativePathOf(path);
  // NativePathOf gives nothing for a null path as well as for an empty one; the two are told apart
  // here to return different errors.
  if (!native) return path == nullptr ? STG_E_INVALIDNAME : STG_E_PATHNOTFOUND;
  std::vector<uint8_t> bytes;
  hr = docfile::LoadFile(*native, docfile::ModeWrites(mode), bytes);
  if (FAILED(hr)) return hr;
  // The backing gets the native path, while the stat name keeps the Windows path as the caller
  // wrote it.
  return OpenFromBytes(bytes, docfile::MakeFileBacking(*native), mode, path, storage);
}

HRESULT StgCreateDocfile(const char16_t* path, STGM mode, uint32_t, IStorage** storage) {
  if (storage == nullptr) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  const HRESULT hr = CheckCreateMode(mode);
  if (FAILED(hr)) return hr;
  const std::optional<std::string> native = NativePathOf(path);
  if (!native) return path == nullptr ? STG_E_INVALIDNAME : STG_E_PATHNOTFOUND;
  // This has to come before CreateEmpty, whose first commit would already replace the file.
  if ((mode & STGM_CREATE) == 0 && FileExists(*native)) return STG_E_FILEALREADYEXISTS;
  return CreateEmpty(docfile::MakeFileBacking(*native), mode, path, storage);
}

HRESULT StgIsStorageFile(const char16_t* path) {
  const std::optional<std::string> native = NativePathOf(path);
  if (!native) return STG_E_PATHNOTFOUND;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(native->c_str(), "rb"), &std::fclose);
  if (!file) return STG_E_FILENOTFOUND;
  uint8_t head[sizeof docfile::kCompoundFileSignature] = {};
  // Only the bytes really read are compared: a file of 3 bytes is judged on those 3, not on the
  // zeros that fill the rest of the buffer.
  const size_t read = std::fread(head, 1, sizeof head, file.get());
  return docfile::HasCompoundFileSignature(std::span(head, read)) ? S_OK : S_FALSE;
}

HRESULT StgOpenStorageOnILockBytes(ILockBytes* bytes, IStorage* priority, STGM mode,
                                   const char16_t* const* exclude, uint32_t, IStorage** storage) {
  if (storage == nullptr || bytes == nullptr) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  if (priority != nullptr || exclude != nullptr) return STG_E_INVALIDFUNCTION;
  HRESULT hr = CheckRootMode(mode, 0);
  if (FAILED(hr)) return hr;
  std::vector<uint8_t> content;
  hr = docfile::LoadLockBytes(*bytes, content);
  if (FAILED(hr)) return hr;
  // The array becomes the backing because later commits write to it. It has no path, hence the
  // empty stat name.
  return OpenFromBytes(content, docfile::MakeLockBytesBacking(Ptr<ILockBytes>(bytes)), mode, std::u16string(),
                       storage);
}

HRESULT StgCreateDocfileOnILockBytes(ILockBytes* bytes, STGM mode, uint32_t, IStorage** storage) {
  if (storage == nullptr || bytes == nullptr) return STG_E_INVALIDPOINTER;
  *storage = nullptr;
  // No existence check follows, unlike for a path: earlier content of the array is replaced even
  // without STGM_CREATE.
  const HRESULT hr = CheckCreateMode(mode);
  if (FAILED(hr)) return hr;
  return CreateEmpty(docfile::MakeLockBytesBacking(Ptr<ILockBytes>(bytes)), mode, std::u16string(), storage);
}

}  // namespace com
