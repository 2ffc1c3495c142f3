// The registry of the process: the stored trees, the built-in base they are compared with, and the
// user's file that takes the lasting changes. Every member expects the caller to hold Lock().
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/win/registry/tree.h"

namespace win::registry {

/// The process-wide registry contents.
class Store {
 public:
  /// The one store of the process, loaded on first use.
  static Store& Instance();

  /// The lock that guards the store and every key in it.
  std::mutex& Lock() { return lock_; }

  /// The current contents.
  Tree& Contents();

  /// Writes the lasting changes to the user's file when they differ from what it holds.
  void Persist();

  /// Drops every change and loads the built-in values and the user's file again.
  void Reload();

  /// How many times Reload has run; read without the lock.
  uint32_t Generation() const noexcept { return generation_.load(std::memory_order_acquire); }

  /// Why the user's file was not taken, if it was not.
  const std::optional<std::string>& LoadError();

  /// Where the user's file is.
  const std::string& FilePath();

 private:
  void EnsureLoaded();

  std::mutex lock_;
  std::atomic<uint32_t> generation_{0};
  bool loaded_ = false;
  Tree builtin_;
  Tree contents_;
  std::string filePath_;
  bool writable_ = false;
  std::optional<std::string> loadError_;
  std::string lastWritten_;
};

}  // namespace win::registry
