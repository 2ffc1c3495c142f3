// The state that every storage and stream object of one open compound file shares.
#pragma once

#include <memory>

#include "platform/com/storage/backing.h"
#include "platform/com/storage/element_tree.h"
#include "platform/com/storage/storage_constants.h"

namespace com::docfile {

/// One open compound file: its elements in memory, where they are saved, and how it was opened.
/// In direct mode any commit saves the file, and so does the end of the last object while
/// changes are pending; in transacted mode only the root's commit does, and the root can revert.
class Docfile {
 public:
  Docfile(std::unique_ptr<Backing> backing, ElementPtr root, STGM mode);
  ~Docfile();
  Docfile(const Docfile&) = delete;
  Docfile& operator=(const Docfile&) = delete;

  const ElementPtr& Root() const { return root_; }
  bool Writable() const { return (mode_ & STGM_ACCESS_MASK) != STGM_READ; }
  bool Transacted() const { return (mode_ & STGM_TRANSACTED) != 0; }

  /// Records that an element changed.
  void MarkChanged() { changed_ = true; }
  /// A stream's or sub-storage's commit: saves the file in direct mode.
  HRESULT CommitChild();
  /// The root's commit: saves the file when anything changed.
  HRESULT CommitRoot();
  /// The root's revert: in transacted mode, back to the last commit, with every open element
  /// object reverted.
  HRESULT RevertRoot();

 private:
  HRESULT Save();

  std::unique_ptr<Backing> backing_;
  ElementPtr root_;
  ElementPtr committed_;  ///< Transacted mode: the elements as of the last commit.
  STGM mode_;
  bool changed_ = false;
};

}  // namespace com::docfile
