// A byte array in memory that a compound file can live in.
#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "platform/com/object.h"
#include "platform/com/storage/backing.h"
#include "platform/com/storage/structured_storage.h"

namespace com {
namespace {

// A stream's bytes are held in one vector, so sizes stay within what it can index.
constexpr uint64_t kMaxMemoryBytes = std::numeric_limits<uint32_t>::max();

// Keeps the whole array in one vector. Each write or resize is checked against kMaxMemoryBytes
// before it touches the vector, so the narrowing casts lose nothing.
class MemoryLockBytes final : public Object<ILockBytes> {
 public:
  explicit MemoryLockBytes(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}

  HRESULT ReadAt(uint64_t offset, void* buffer, uint32_t cb, uint32_t* read) override {
    if (buffer == nullptr && cb != 0) return STG_E_INVALIDPOINTER;
    // An offset at or past the end leaves 0 bytes; without the test the unsigned subtraction would
    // wrap. With 10 bytes held, a read of 8 at offset 6 copies 4 and still answers S_OK.
    const uint64_t available = offset < bytes_.size() ? bytes_.size() - offset : 0;
    const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(cb, available));
    if (count != 0) std::memcpy(buffer, bytes_.data() + offset, count);
    if (read != nullptr) *read = count;
    return S_OK;
  }

  HRESULT WriteAt(uint64_t offset, const void* buffer, uint32_t cb, uint32_t* written) override {
    if (written != nullptr) *written = 0;
    if (buffer == nullptr && cb != 0) return STG_E_INVALIDPOINTER;
    // Compares cb with the room left instead of adding first, and the first test keeps that
    // subtraction from wrapping. At offset 4294967290 there is room for 5 bytes, so a cb of 6 is
    // refused.
    if (offset > kMaxMemoryBytes || cb > kMaxMemoryBytes - offset) return STG_E_MEDIUMFULL;
    if (offset + cb > bytes_.size()) {
      const HRESULT hr = SetSize(offset + cb);
      if (FAILED(hr)) return hr;
    }
    if (cb != 0) std::memcpy(bytes_.data() + offset, buffer, cb);
    if (written != nullptr) *written = cb;
    return S_OK;
  }

  HRESULT Flush() override { return S_OK; }

  HRESULT SetSize(uint64_t size) override {
    if (size > kMaxMemoryBytes) return STG_E_MEDIUMFULL;
    try {
      // New bytes are zero, so a write that starts beyond the old end leaves a gap of zeros. If
      // memory runs out, the old bytes stay as they were.
      bytes_.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
      return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
  }

  HRESULT Stat(STATSTG* stat, uint32_t) override {
    if (stat == nullptr) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    stat->type = STGTY_LOCKBYTES;
    stat->cbSize = bytes_.size();
    return S_OK;
  }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace

HRESULT CreateILockBytesOnMemory(const void* initial, uint64_t size, ILockBytes** bytes) {
  if (bytes == nullptr || (initial == nullptr && size != 0)) return STG_E_INVALIDPOINTER;
  *bytes = nullptr;
  if (size > kMaxMemoryBytes) return STG_E_MEDIUMFULL;
  const auto* first = static_cast<const uint8_t*>(initial);
  // The array owns a copy, so the caller may free its buffer after the call. A null pointer gets
  // this far only with size 0 and gives an empty array.
  std::vector<uint8_t> copy(first, first + size);
  *bytes = com::Make<MemoryLockBytes>(std::move(copy)).Detach();
  return S_OK;
}

namespace docfile {
namespace {

class LockBytesBacking final : public Backing {
 public:
  explicit LockBytesBacking(Ptr<ILockBytes> bytes) : bytes_(std::move(bytes)) {}

  // A byte array cannot be swapped like a file: a failed write can leave it partly rewritten.
  HRESULT Save(std::span<const uint8_t> bytes) override {
    if (bytes.size() > kMaxMemoryBytes) return STG_E_MEDIUMFULL;
    // The size is set first so that a shorter image leaves no tail of the previous one behind.
    HRESULT hr = bytes_->SetSize(bytes.size());
    uint32_t written = 0;
    if (SUCCEEDED(hr) && !bytes.empty()) {
      hr = bytes_->WriteAt(0, bytes.data(), static_cast<uint32_t>(bytes.size()), &written);
    }
    // A short write that still reports success counts as a failure, and Flush is then skipped.
    if (SUCCEEDED(hr) && written != bytes.size()) hr = STG_E_WRITEFAULT;
    return SUCCEEDED(hr) ? bytes_->Flush() : hr;
  }

 private:
  Ptr<ILockBytes> bytes_;
};

}  // namespace

std::unique_ptr<Backing> MakeLockBytesBacking(Ptr<ILockBytes> bytes) {
  return std::make_unique<LockBytesBacking>(std::move(bytes));
}

HRESULT LoadLockBytes(ILockBytes& source, std::vector<uint8_t>& bytes) {
  STATSTG stat;
  HRESULT hr = source.Stat(&stat, STATFLAG_NONAME);
  if (FAILED(hr)) return hr;
  if (stat.cbSize > kMaxMemoryBytes) return STG_E_DOCFILECORRUPT;
  bytes.resize(static_cast<size_t>(stat.cbSize));
  uint32_t read = 0;
  if (!bytes.empty()) hr = source.ReadAt(0, bytes.data(), static_cast<uint32_t>(bytes.size()), &read);
  if (FAILED(hr)) return hr;
  // Trims to the count really read, since ReadAt may succeed with fewer bytes than Stat announced.
  bytes.resize(read);
  return S_OK;
}

}  // namespace docfile
}  // namespace com
