/*
 * Runs recorded steps newest first, dropping each one before it runs so that a step may itself
 * change the log.
 */
#include "standins/word/document/undo_log.h"

namespace standins::word {

bool UndoLog::Undo(int32_t times) {
  for (int32_t i = 0; i < times; ++i) {
    if (steps_.empty()) return false;
    std::function<void()> step = std::move(steps_.back());
    steps_.pop_back();
    step();
  }
  return true;
}

}  // namespace standins::word
