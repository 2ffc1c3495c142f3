// The interfaces of structured storage: a compound file's storages (folders), streams (files)
// and the enumerator of a storage's elements, plus the byte array a storage can live in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/com/guid.h"
#include "platform/com/storage/storage_constants.h"
#include "platform/com/unknown.h"

namespace com {

/// What Stat and the enumerator tell of an element.
struct STATSTG {
  std::u16string name;             ///< Empty with STATFLAG_NONAME.
  uint32_t type = 0;               ///< STGTY_STORAGE, STGTY_STREAM or STGTY_LOCKBYTES.
  uint64_t cbSize = 0;             ///< A stream's size in bytes; 0 for a storage.
  STGM grfMode = 0;                ///< The mode the object was opened with; 0 from the enumerator.
  uint32_t grfLocksSupported = 0;  ///< Always 0: no region locks.
  CLSID clsid{};                   ///< A storage's class; zero for a stream.
  uint32_t grfStateBits = 0;       ///< A storage's state bits.
};

/// Reading and writing in order.
class ISequentialStream : public IUnknown {
 public:
  static constexpr IID Iid = GuidFromText("{0C733A30-2A1C-11CE-ADE5-00AA0044773D}");

  /// Reads up to `cb` bytes at the position and moves it; `read` (may be null) gets the count,
  /// which is short only at the end of the stream.
  virtual HRESULT Read(void* buffer, uint32_t cb, uint32_t* read) = 0;
  /// Writes `cb` bytes at the position, growing the stream as needed, and moves it.
  virtual HRESULT Write(const void* buffer, uint32_t cb, uint32_t* written) = 0;

 protected:
  ~ISequentialStream() = default;
};

/// A stream of a storage: bytes with a seek position.
class IStream : public ISequentialStream {
 public:
  static constexpr IID Iid = GuidFromText("{0000000C-0000-0000-C000-000000000046}");

  /// Moves the position by `move` from STREAM_SEEK_SET, _CUR or _END; `position` (may be null)
  /// gets the new one. A position before 0 is STG_E_INVALIDFUNCTION; past the end is allowed.
  virtual HRESULT Seek(int64_t move, uint32_t origin, uint64_t* position) = 0;
  /// Cuts or extends (with zero bytes) the stream to `size`.
  virtual HRESULT SetSize(uint64_t size) = 0;
  /// Copies up to `cb` bytes from this position to `target`'s position.
  virtual HRESULT CopyTo(IStream* target, uint64_t cb, uint64_t* read, uint64_t* written) = 0;
  /// Makes the changes durable: in a direct-mode file the whole file is written.
  virtual HRESULT Commit(uint32_t flags) = 0;
  /// Streams are never transacted, so there is nothing to undo.
  virtual HRESULT Revert() = 0;
  /// Region locks are not offered: STG_E_INVALIDFUNCTION, as compound-file streams answer.
  virtual HRESULT LockRegion(uint64_t offset, uint64_t cb, uint32_t lockType) = 0;
  virtual HRESULT UnlockRegion(uint64_t offset, uint64_t cb, uint32_t lockType) = 0;
  /// The stream's name, size and mode.
  virtual HRESULT Stat(STATSTG* stat, uint32_t flags) = 0;
  /// A second object on the same bytes, with its own position.
  virtual HRESULT Clone(IStream** clone) = 0;

 protected:
  ~IStream() = default;
};

/// The elements of one storage, one at a time, in name order.
class IEnumSTATSTG : public IUnknown {
 public:
  static constexpr IID Iid = GuidFromText("{0000000D-0000-0000-C000-000000000046}");

  /// Gives up to `count` elements; S_FALSE when fewer were left.
  virtual HRESULT Next(uint32_t count, STATSTG* elements, uint32_t* fetched) = 0;
  /// Passes over `count` elements; S_FALSE when fewer were left.
  virtual HRESULT Skip(uint32_t count) = 0;
  /// Goes back to the first element.
  virtual HRESULT Reset() = 0;
  /// An enumerator at the same place.
  virtual HRESULT Clone(IEnumSTATSTG** clone) = 0;

 protected:
  ~IEnumSTATSTG() = default;
};

/// A storage: a folder of streams and storages inside a compound file.
class IStorage : public IUnknown {
 public:
  static constexpr IID Iid = GuidFromText("{0000000B-0000-0000-C000-000000000046}");

  /// Creates a stream (or replaces one with STGM_CREATE); the mode needs STGM_SHARE_EXCLUSIVE.
  virtual HRESULT CreateStream(const char16_t* name, STGM mode, uint32_t reserved1, uint32_t reserved2,
                               IStream** stream) = 0;
  /// Opens a stream; the mode needs STGM_SHARE_EXCLUSIVE.
  virtual HRESULT OpenStream(const char16_t* name, void* reserved1, STGM mode, uint32_t reserved2,
                             IStream** stream) = 0;
  /// Creates a sub-storage (or replaces an element with STGM_CREATE).
  virtual HRESULT CreateStorage(const char16_t* name, STGM mode, uint32_t reserved1, uint32_t reserved2,
                                IStorage** storage) = 0;
  /// Opens a sub-storage; `priority` and `exclude` must be null.
  virtual HRESULT OpenStorage(const char16_t* name, IStorage* priority, STGM mode,
                              const char16_t* const* exclude, uint32_t reserved, IStorage** storage) = 0;
  /// Copies every element (and the class) into `target`, replacing elements of the same names.
  virtual HRESULT CopyTo(uint32_t excludeCount, const IID* excludeIids, const char16_t* const* excludeNames,
                         IStorage* target) = 0;
  /// Makes the changes durable; a transacted root writes its file here and only here.
  virtual HRESULT Commit(uint32_t flags) = 0;
  /// Drops the changes since the last commit of a transacted root; its open children are
  /// reverted. Nothing to do in direct mode.
  virtual HRESULT Revert() = 0;
  /// The elements, in name order.
  virtual HRESULT EnumElements(uint32_t reserved1, void* reserved2, uint32_t reserved3,
                               IEnumSTATSTG** elements) = 0;
  /// Removes an element; objects open on it are reverted.
  virtual HRESULT DestroyElement(const char16_t* name) = 0;
  /// Renames an element; STG_E_FILEALREADYEXISTS when the new name is taken.
  virtual HRESULT RenameElement(const char16_t* oldName, const char16_t* newName) = 0;
  /// Sets the storage's class id.
  virtual HRESULT SetClass(const CLSID& clsid) = 0;
  /// Sets the state bits chosen by `mask`.
  virtual HRESULT SetStateBits(uint32_t bits, uint32_t mask) = 0;
  /// The storage's name, mode, class and state bits.
  virtual HRESULT Stat(STATSTG* stat, uint32_t flags) = 0;

 protected:
  ~IStorage() = default;
};

/// A byte array that a whole compound file lives in, like a file held in memory.
class ILockBytes : public IUnknown {
 public:
  static constexpr IID Iid = GuidFromText("{0000000A-0000-0000-C000-000000000046}");

  /// Reads up to `cb` bytes at `offset`; short at the end.
  virtual HRESULT ReadAt(uint64_t offset, void* buffer, uint32_t cb, uint32_t* read) = 0;
  /// Writes `cb` bytes at `offset`, growing the array as needed.
  virtual HRESULT WriteAt(uint64_t offset, const void* buffer, uint32_t cb, uint32_t* written) = 0;
  /// Makes the writes durable; nothing to do in memory.
  virtual HRESULT Flush() = 0;
  /// Cuts or extends the array to `size`.
  virtual HRESULT SetSize(uint64_t size) = 0;
  /// The array's size.
  virtual HRESULT Stat(STATSTG* stat, uint32_t flags) = 0;

 protected:
  ~ILockBytes() = default;
};

}  // namespace com
