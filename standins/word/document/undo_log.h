// The undo steps of a document: each removal of a shape or frame can be put back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace standins::word {

/// Undo steps, latest last. Only removals of shapes and frames are recorded; other edits are
/// undone by closing the document unsaved.
class UndoLog {
 public:
  /// Records a step; `undo` puts back what it removed.
  void Record(std::function<void()> undo) { steps_.push_back(std::move(undo)); }
  /// Undoes up to `times` steps, latest first; false when there were fewer.
  bool Undo(int32_t times);
  void Clear() { steps_.clear(); }
  size_t Size() const { return steps_.size(); }

 private:
  std::vector<std::function<void()>> steps_;
};

}  // namespace standins::word
