/*
 * Decides when the shared element tree is written to its backing. Edits set changed_, a commit or
 * the destructor turns the tree into bytes through Save, and a revert puts back the copy taken at
 * the last commit.
 */
#include "platform/com/storage/docfile.h"

#include <utility>
#include <vector>

#include "platform/com/storage/compound_file_format.h"

namespace com::docfile {

Docfile::Docfile(std::unique_ptr<Backing> backing, ElementPtr root, STGM mode)
    : backing_(std::move(backing)), root_(std::move(root)), mode_(mode) {
  if (Transacted()) committed_ = CopyTree(*root_);
}

// Direct-mode changes reach the file even when nobody commits them; a failure here has no
// caller left to tell.
Docfile::~Docfile() {
  if (!Transacted() && changed_) Save();
}

HRESULT Docfile::CommitChild() { return Transacted() ? S_OK : CommitRoot(); }

HRESULT Docfile::CommitRoot() {
  if (!Writable()) return STG_E_ACCESSDENIED;
  if (!changed_) return S_OK;
  const HRESULT hr = Save();
  if (SUCCEEDED(hr) && Transacted()) committed_ = CopyTree(*root_);
  return hr;
}

HRESULT Docfile::RevertRoot() {
  if (!Transacted() || !changed_) return S_OK;
  ElementPtr restored = CopyTree(*committed_);
  // Objects still open on the old children must see the mark before those are replaced. The root
  // Element itself stays in place and unmarked.
  for (const ElementPtr& child : root_->children) RevertTree(*child);
  root_->children = std::move(restored->children);
  root_->clsid = restored->clsid;
  root_->stateBits = restored->stateBits;
  changed_ = false;
  return S_OK;
}

HRESULT Docfile::Save() {
  std::vector<uint8_t> bytes;
  HRESULT hr = WriteCompoundFile(*root_, bytes);
  if (SUCCEEDED(hr)) hr = backing_->Save(bytes);
  // A failed save leaves the flag set, so a later commit tries again.
  if (SUCCEEDED(hr)) changed_ = false;
  return hr;
}

}  // namespace com::docfile
