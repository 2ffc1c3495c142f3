/*
 * Serves a compound file's tree of elements through IStorage objects, each pairing the shared
 * Docfile with one element. Changes go straight into the element and are flagged with MarkChanged,
 * while writing out is left to the Docfile's commit calls. Creating and opening children run
 * through two shared helpers that check state, name and mode before a child object is made. Each
 * element counts the objects open on it, which keeps it from being opened again, replaced or
 * renamed meanwhile. Calls look at the element's reverted mark before they use its contents.
 */
#include "platform/com/storage/storage_object.h"

#include <algorithm>

#include "platform/com/object.h"
#include "platform/com/storage/element_enumerator.h"
#include "platform/com/storage/stream_object.h"

namespace com::docfile {
namespace {

// Flags that a stream or a sub-storage cannot be opened with here.
constexpr STGM kUnofferedChildFlags = STGM_TRANSACTED | STGM_PRIORITY | STGM_CONVERT | STGM_DELETEONRELEASE |
                                      STGM_SIMPLE | STGM_DIRECT_SWMR | STGM_NOSCRATCH | STGM_NOSNAPSHOT;

// Fills in what the element itself knows. grfMode stays 0 because the mode belongs to an open
// object: Stat adds it afterwards, and the enumerator's records keep the 0.
STATSTG StatOf(const Element& element, uint32_t flags) {
  STATSTG stat;
  if ((flags & STATFLAG_NONAME) == 0) stat.name = element.name;
  stat.type = element.type;
  stat.cbSize = element.type == STGTY_STREAM ? element.bytes.size() : 0;
  stat.clsid = element.clsid;
  stat.grfStateBits = element.stateBits;
  return stat;
}

// The array ends with a null pointer, and a null array excludes nothing.
bool Excluded(const char16_t* const* names, std::u16string_view name) {
  for (; names != nullptr && *names != nullptr; ++names) {
    if (SameElementName(*names, name)) return true;
  }
  return false;
}

// Whatever is not a storage is matched as a stream. With a count of 0 the search range is empty,
// so nothing is excluded.
bool ExcludedType(uint32_t count, const IID* iids, uint32_t type) {
  const IID& face = type == STGTY_STORAGE ? IStorage::Iid : IStream::Iid;
  return iids != nullptr && std::find(iids, iids + count, face) != iids + count;
}

// STGM_CREATE lets a copy replace an element of the same name instead of failing with
// STG_E_FILEALREADYEXISTS.
constexpr STGM kCopyTargetMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE;

// Declared ahead because the two copy functions call each other, going one level down the tree
// each time.
HRESULT CopyElementInto(const Element& element, IStorage& target);

HRESULT CopyChildrenInto(const Element& storage, IStorage& target) {
  HRESULT hr = target.SetClass(storage.clsid);
  for (const ElementPtr& child : OrderedChildren(storage)) {
    // After the first failure the remaining children are passed over; those already copied stay in
    // the target.
    if (SUCCEEDED(hr)) hr = CopyElementInto(*child, target);
  }
  return hr;
}

HRESULT CopyElementInto(const Element& element, IStorage& target) {
  if (element.type == STGTY_STORAGE) {
    Ptr<IStorage> copy;
    HRESULT hr = target.CreateStorage(element.name.c_str(), kCopyTargetMode, 0, 0, copy.Out());
    return SUCCEEDED(hr) ? CopyChildrenInto(element, *copy) : hr;
  }
  Ptr<IStream> copy;
  HRESULT hr = target.CreateStream(element.name.c_str(), kCopyTargetMode, 0, 0, copy.Out());
  if (FAILED(hr) || element.bytes.empty()) return hr;
  uint32_t written = 0;
  hr = copy->Write(element.bytes.data(), static_cast<uint32_t>(element.bytes.size()), &written);
  // A short count with a success code becomes an error, so a truncated copy is not reported as
  // complete.
  return SUCCEEDED(hr) && written != element.bytes.size() ? STG_E_WRITEFAULT : hr;
}

// One class serves the root and the sub-storages. isRoot_ decides whether Commit and Revert act on
// the whole file and whether Stat answers with statName_.
class StorageObject final : public Object<IStorage> {
 public:
  StorageObject(std::shared_ptr<Docfile> file, ElementPtr element, STGM mode, bool isRoot,
                std::u16string statName)
      : file_(std::move(file)),
        element_(std::move(element)),
        mode_(mode),
        isRoot_(isRoot),
        statName_(std::move(statName)) {
    // The destructor takes this count back, so a nonzero openObjects means that some object still
    // works on the element.
    ++element_->openObjects;
  }
  ~StorageObject() override { --element_->openObjects; }

  HRESULT CreateStream(const char16_t* name, STGM mode, uint32_t, uint32_t, IStream** stream) override {
    if (stream == nullptr) return STG_E_INVALIDPOINTER;
    *stream = nullptr;
    ElementPtr element;
    const HRESULT hr = CreateElement(name, mode, STGTY_STREAM, element);
    if (FAILED(hr)) return hr;
    *stream = MakeStreamObject(file_, std::move(element), mode).Detach();
    return S_OK;
  }

  HRESULT OpenStream(const char16_t* name, void*, STGM mode, uint32_t, IStream** stream) override {
    if (stream == nullptr) return STG_E_INVALIDPOINTER;
    *stream = nullptr;
    ElementPtr element;
    const HRESULT hr = OpenElement(name, mode, STGTY_STREAM, element);
    if (FAILED(hr)) return hr;
    *stream = MakeStreamObject(file_, std::move(element), mode).Detach();
    return S_OK;
  }

  HRESULT CreateStorage(const char16_t* name, STGM mode, uint32_t, uint32_t, IStorage** storage) override {
    if (storage == nullptr) return STG_E_INVALIDPOINTER;
    *storage = nullptr;
    ElementPtr element;
    const HRESULT hr = CreateElement(name, mode, STGTY_STORAGE, element);
    if (FAILED(hr)) return hr;
    *storage = MakeChild(std::move(element), mode);
    return S_OK;
  }

  HRESULT OpenStorage(const char16_t* name, IStorage* priority, STGM mode, const char16_t* const* exclude,
                      uint32_t, IStorage** storage) override {
    if (storage == nullptr) return STG_E_INVALIDPOINTER;
    *storage = nullptr;
    if (priority != nullptr || exclude != nullptr) return STG_E_INVALIDFUNCTION;
    ElementPtr element;
    const HRESULT hr = OpenElement(name, mode, STGTY_STORAGE, element);
    if (FAILED(hr)) return hr;
    *storage = MakeChild(std::move(element), mode);
    return S_OK;
  }

  HRESULT CopyTo(uint32_t excludeCount, const IID* excludeIids, const char16_t* const* excludeNames,
                 IStorage* target) override {
    if (target == nullptr) return STG_E_INVALIDPOINTER;
    if (element_->reverted) return STG_E_REVERTED;
    HRESULT hr = target->SetClass(element_->clsid);
    for (const ElementPtr& child : OrderedChildren(*element_)) {
      if (FAILED(hr)) break;
      // The exclusions apply to the direct children only: CopyElementInto knows nothing of them
      // and copies a sub-storage whole.
      if (Excluded(excludeNames, child->name) || ExcludedType(excludeCount, excludeIids, child->type)) {
        continue;
      }
      hr = CopyElementInto(*child, *target);
    }
    return hr;
  }

  HRESULT Commit(uint32_t) override {
    if (element_->reverted) return STG_E_REVERTED;
    if (isRoot_) return file_->CommitRoot();
    // A sub-storage opened for reading only has nothing of its own to write, so it answers S_OK
    // without involving the file.
    return ModeWrites(mode_) ? file_->CommitChild() : S_OK;
  }

  HRESULT Revert() override {
    if (element_->reverted) return STG_E_REVERTED;
    return isRoot_ ? file_->RevertRoot() : S_OK;
  }

  HRESULT EnumElements(uint32_t, void*, uint32_t, IEnumSTATSTG** elements) override {
    if (elements == nullptr) return STG_E_INVALIDPOINTER;
    *elements = nullptr;
    if (element_->reverted) return STG_E_REVERTED;
    if (!ModeReads(mode_)) return STG_E_ACCESSDENIED;
    // The records are copies taken now, so later creates, renames or removals do not alter an
    // enumeration under way.
    std::vector<STATSTG> records;
    for (const ElementPtr& child : OrderedChildren(*element_)) {
      records.push_back(StatOf(*child, STATFLAG_DEFAULT));
    }
    *elements = MakeElementEnumerator(std::move(records)).Detach();
    return S_OK;
  }

  HRESULT DestroyElement(const char16_t* name) override {
    HRESULT hr = CheckChange(name);
    if (FAILED(hr)) return hr;
    if (!RemoveChild(*element_, name)) return STG_E_FILENOTFOUND;
    file_->MarkChanged();
    return S_OK;
  }

  HRESULT RenameElement(const char16_t* oldName, const char16_t* newName) override {
    HRESULT hr = CheckChange(oldName);
    if (SUCCEEDED(hr)) hr = CheckElementName(newName);
    if (FAILED(hr)) return hr;
    const ElementPtr element = FindChild(*element_, oldName);
    if (!element) return STG_E_FILENOTFOUND;
    // Unlike DestroyElement, a rename is refused while an object is open on the element.
    if (element->openObjects != 0) return STG_E_ACCESSDENIED;
    const ElementPtr taken = FindChild(*element_, newName);
    // Finding the element itself under the new name is no clash, so renaming it to a name that
    // matches its own goes through.
    if (taken && taken != element) return STG_E_FILEALREADYEXISTS;
    element->name = newName;
    file_->MarkChanged();
    return S_OK;
  }

  HRESULT SetClass(const CLSID& clsid) override {
    const HRESULT hr = CheckWritable();
    if (FAILED(hr)) return hr;
    element_->clsid = clsid;
    file_->MarkChanged();
    return S_OK;
  }

  HRESULT SetStateBits(uint32_t bits, uint32_t mask) override {
    const HRESULT hr = CheckWritable();
    if (FAILED(hr)) return hr;
    // Bits outside the mask keep their value. With old bits 0xF0, bits 0x0F and mask 0x3C, the
    // kept part is 0xC0 and the new part 0x0C, which gives 0xCC.
    element_->stateBits = (element_->stateBits & ~mask) | (bits & mask);
    file_->MarkChanged();
    return S_OK;
  }

  HRESULT Stat(STATSTG* stat, uint32_t flags) override {
    if (stat == nullptr) return STG_E_INVALIDPOINTER;
    if (element_->reverted) return STG_E_REVERTED;
    *stat = StatOf(*element_, flags);
    if ((flags & STATFLAG_NONAME) == 0 && isRoot_) stat->name = statName_;
    stat->grfMode = mode_;
    return S_OK;
  }

 private:
  IStorage* MakeChild(ElementPtr element, STGM mode) {
    return com::Make<StorageObject>(file_, std::move(element), mode, false, std::u16string()).Detach();
  }

  HRESULT CheckWritable() const {
    if (element_->reverted) return STG_E_REVERTED;
    return ModeWrites(mode_) ? S_OK : STG_E_ACCESSDENIED;
  }

  HRESULT CheckChange(const char16_t* name) const {
    const HRESULT hr = CheckWritable();
    return FAILED(hr) ? hr : CheckElementName(name);
  }

  // Every refusal comes before the tree is touched, so a refused create leaves an existing element
  // of that name in place.
  HRESULT CreateElement(const char16_t* name, STGM mode, uint32_t type, ElementPtr& element) {
    HRESULT hr = CheckChange(name);
    // The parent is passed as writing because CheckChange has just proved it.
    if (SUCCEEDED(hr)) hr = CheckChildMode(mode & ~STGM_CREATE, true);
    if (FAILED(hr)) return hr;
    if (const ElementPtr existing = FindChild(*element_, name)) {
      if ((mode & STGM_CREATE) == 0) return STG_E_FILEALREADYEXISTS;
      // Replacing an element drops it from the tree, so it must not happen under an object that is
      // still open on it.
      if (existing->openObjects != 0) return STG_E_ACCESSDENIED;
      RemoveChild(*element_, name);
    }
    element = NewElement(name, type);
    element_->children.push_back(element);
    file_->MarkChanged();
    return S_OK;
  }

  // The out parameter may be set even when the call fails, for example on an element of the wrong
  // type, so callers use it only after success.
  HRESULT OpenElement(const char16_t* name, STGM mode, uint32_t type, ElementPtr& element) {
    if (element_->reverted) return STG_E_REVERTED;
    HRESULT hr = CheckElementName(name);
    // CheckChildMode lets STGM_CREATE pass, so an open has to refuse it here.
    if (SUCCEEDED(hr) && (mode & STGM_CREATE) != 0) hr = STG_E_INVALIDFLAG;
    if (SUCCEEDED(hr)) hr = CheckChildMode(mode, ModeWrites(mode_));
    if (FAILED(hr)) return hr;
    element = FindChild(*element_, name);
    if (!element || element->type != type) return STG_E_FILENOTFOUND;
    // This enforces the exclusive sharing that CheckChildMode demands: a second open fails until
    // the first object, and any clone of it, is gone.
    if (element->openObjects != 0) return STG_E_ACCESSDENIED;
    return S_OK;
  }

  std::shared_ptr<Docfile> file_;
  ElementPtr element_;
  STGM mode_;
  bool isRoot_;
  std::u16string statName_;
};

}  // namespace

HRESULT CheckChildMode(STGM mode, bool parentWrites) {
  // The value 3 sets both access bits and is none of the three access modes.
  if ((mode & STGM_ACCESS_MASK) == STGM_ACCESS_MASK) return STG_E_INVALIDFLAG;
  // Sharing has to be stated. STGM_READWRITE alone (0x02) is refused, while 0x12, with
  // STGM_SHARE_EXCLUSIVE added, goes on to the next test.
  if ((mode & STGM_SHARE_MASK) != STGM_SHARE_EXCLUSIVE) return STG_E_INVALIDFLAG;
  if ((mode & kUnofferedChildFlags) != 0) return STG_E_INVALIDFLAG;
  if (ModeWrites(mode) && !parentWrites) return STG_E_ACCESSDENIED;
  return S_OK;
}

Ptr<IStorage> MakeRootStorageObject(std::shared_ptr<Docfile> file, STGM mode, std::u16string statName) {
  // The root is fetched in its own statement because the next one moves `file` away.
  ElementPtr root = file->Root();
  return com::Make<StorageObject>(std::move(file), std::move(root), mode, true, std::move(statName));
}

}  // namespace com::docfile
