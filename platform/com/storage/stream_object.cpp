/*
 * Gives access to one stream element's bytes as an IStream with its own mode and seek position.
 * The bytes sit in the shared element, so objects made by Clone see each other's writes at once
 * while each moves its own position. Reads, writes and resizes turn away a reverted element before
 * using its bytes. Changes in size stay within kMaxStreamSize, and a change to the bytes flags the
 * file as changed; writing the file out is left to Commit, which hands over to the Docfile.
 */
#include "platform/com/storage/stream_object.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "platform/com/object.h"

namespace com::docfile {
namespace {

// A stream lives in one vector and a compound file of version 3 holds 32-bit sizes.
constexpr uint64_t kMaxStreamSize = std::numeric_limits<uint32_t>::max();
// Positions past the end are allowed, up to what a signed 64-bit seek can reach.
constexpr uint64_t kMaxSeekPosition = std::numeric_limits<int64_t>::max();
// CopyTo moves the bytes in pieces of this size.
constexpr uint32_t kCopyPiece = 1 << 16;

class StreamObject final : public Object<IStream> {
 public:
  StreamObject(std::shared_ptr<Docfile> file, ElementPtr element, STGM mode)
      : file_(std::move(file)), element_(std::move(element)), mode_(mode) {
    // Clones count as well, so the element stays closed to other opens until the last of them is
    // released.
    ++element_->openObjects;
  }
  ~StreamObject() override { --element_->openObjects; }

  HRESULT QueryInterface(const IID& iid, void** object) override {
    // ISequentialStream is a base of IStream with an id of its own, so it is answered here; other
    // ids, and a null `object`, go to the base class.
    if (object != nullptr && iid == ISequentialStream::Iid) {
      *object = static_cast<ISequentialStream*>(this);
      AddRef();
      return S_OK;
    }
    return Object<IStream>::QueryInterface(iid, object);
  }

  HRESULT Read(void* buffer, uint32_t cb, uint32_t* read) override {
    if (read != nullptr) *read = 0;
    if (element_->reverted) return STG_E_REVERTED;
    if (buffer == nullptr && cb != 0) return STG_E_INVALIDPOINTER;
    if (!ModeReads(mode_)) return STG_E_ACCESSDENIED;
    const auto& bytes = element_->bytes;
    // Seek may have put the position past the end. That leaves 0 bytes to read, where a plain
    // subtraction would wrap to a huge count.
    const uint64_t available = position_ < bytes.size() ? bytes.size() - position_ : 0;
    const uint32_t count = static_cast<uint32_t>(std::min<uint64_t>(cb, available));
    if (count != 0) std::memcpy(buffer, bytes.data() + position_, count);
    position_ += count;
    if (read != nullptr) *read = count;
    return S_OK;
  }

  HRESULT Write(const void* buffer, uint32_t cb, uint32_t* written) override {
    if (written != nullptr) *written = 0;
    if (element_->reverted) return STG_E_REVERTED;
    if (buffer == nullptr && cb != 0) return STG_E_INVALIDPOINTER;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    // Testing the position first keeps the subtraction from wrapping, and comparing with the room
    // left avoids an overflowing sum.
    if (position_ > kMaxStreamSize || cb > kMaxStreamSize - position_) return STG_E_MEDIUMFULL;
    // An empty write ends here, so it neither grows a stream whose position is past the end nor
    // marks the file changed.
    if (cb == 0) return S_OK;
    if (position_ + cb > element_->bytes.size()) {
      // Growing fills with zeros. With 10 bytes held and the position at 20, writing 4 bytes gives
      // a size of 24, and bytes 10 to 19 are zero.
      const HRESULT hr = Resize(position_ + cb);
      if (FAILED(hr)) return hr;
    }
    std::memcpy(element_->bytes.data() + position_, buffer, cb);
    position_ += cb;
    file_->MarkChanged();
    if (written != nullptr) *written = cb;
    return S_OK;
  }

  HRESULT Seek(int64_t move, uint32_t origin, uint64_t* position) override {
    if (element_->reverted) return STG_E_REVERTED;
    uint64_t base = 0;
    switch (origin) {
      case STREAM_SEEK_SET:
        base = 0;
        break;
      case STREAM_SEEK_CUR:
        base = position_;
        break;
      case STREAM_SEEK_END:
        base = element_->bytes.size();
        break;
      default:
        return STG_E_INVALIDFUNCTION;
    }
    // Negating as unsigned also works for the lowest int64_t, whose positive counterpart does not
    // fit in the signed type.
    const uint64_t magnitude =
        move < 0 ? uint64_t{0} - static_cast<uint64_t>(move) : static_cast<uint64_t>(move);
    // Both limits are tested before position_ changes, so a refused seek leaves it alone. From
    // base 100, a move of -30 gives 70 and a move of -101 is refused.
    if (move < 0 && magnitude > base) return STG_E_INVALIDFUNCTION;
    if (move > 0 && magnitude > kMaxSeekPosition - base) return STG_E_INVALIDFUNCTION;
    position_ = move < 0 ? base - magnitude : base + magnitude;
    if (position != nullptr) *position = position_;
    return S_OK;
  }

  // The position is not moved, so after a cut it may lie past the end, where Read gives 0 bytes.
  HRESULT SetSize(uint64_t size) override {
    if (element_->reverted) return STG_E_REVERTED;
    if (!ModeWrites(mode_)) return STG_E_ACCESSDENIED;
    if (size > kMaxStreamSize) return STG_E_MEDIUMFULL;
    if (size == element_->bytes.size()) return S_OK;
    const HRESULT hr = Resize(size);
    if (SUCCEEDED(hr)) file_->MarkChanged();
    return hr;
  }

  HRESULT CopyTo(IStream* target, uint64_t cb, uint64_t* read, uint64_t* written) override {
    if (read != nullptr) *read = 0;
    if (written != nullptr) *written = 0;
    if (target == nullptr) return STG_E_INVALIDPOINTER;
    uint8_t piece[kCopyPiece];
    for (uint64_t left = cb; left != 0;) {
      uint32_t got = 0;
      HRESULT hr = Read(piece, static_cast<uint32_t>(std::min<uint64_t>(left, kCopyPiece)), &got);
      // Reaching the end of this stream before `cb` bytes is a success; the counts tell how much
      // was copied.
      if (FAILED(hr) || got == 0) return hr;
      if (read != nullptr) *read += got;
      uint32_t put = 0;
      // Read has already moved this stream's position, so a failed write leaves it after the piece
      // that was not fully stored. A copy of 150000 bytes goes in pieces of 65536, 65536 and
      // 18928.
      hr = target->Write(piece, got, &put);
      if (written != nullptr) *written += put;
      if (FAILED(hr)) return hr;
      left -= got;
    }
    return S_OK;
  }

  HRESULT Commit(uint32_t) override {
    if (element_->reverted) return STG_E_REVERTED;
    return ModeWrites(mode_) ? file_->CommitChild() : S_OK;
  }

  HRESULT Revert() override { return element_->reverted ? STG_E_REVERTED : S_OK; }

  HRESULT LockRegion(uint64_t, uint64_t, uint32_t) override { return STG_E_INVALIDFUNCTION; }
  HRESULT UnlockRegion(uint64_t, uint64_t, uint32_t) override { return STG_E_INVALIDFUNCTION; }

  HRESULT Stat(STATSTG* stat, uint32_t flags) override {
    if (stat == nullptr) return STG_E_INVALIDPOINTER;
    if (element_->reverted) return STG_E_REVERTED;
    *stat = STATSTG{};
    if ((flags & STATFLAG_NONAME) == 0) stat->name = element_->name;
    stat->type = STGTY_STREAM;
    stat->cbSize = element_->bytes.size();
    stat->grfMode = mode_;
    return S_OK;
  }

  HRESULT Clone(IStream** clone) override {
    if (clone == nullptr) return STG_E_INVALIDPOINTER;
    *clone = nullptr;
    if (element_->reverted) return STG_E_REVERTED;
    auto copy = com::Make<StreamObject>(file_, element_, mode_);
    // The clone starts at the same place; from here on the two positions move apart.
    copy->position_ = position_;
    *clone = copy.Detach();
    return S_OK;
  }

 private:
  // Callers check the size against kMaxStreamSize first. Running out of memory becomes a result
  // code, and the bytes then stay as they were.
  HRESULT Resize(uint64_t size) {
    try {
      element_->bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
      return STG_E_INSUFFICIENTMEMORY;
    }
    return S_OK;
  }

  std::shared_ptr<Docfile> file_;
  ElementPtr element_;
  STGM mode_;
  uint64_t position_ = 0;
};

}  // namespace

Ptr<IStream> MakeStreamObject(std::shared_ptr<Docfile> file, ElementPtr element, STGM mode) {
  return com::Make<StreamObject>(std::move(file), std::move(element), mode);
}

}  // namespace com::docfile
