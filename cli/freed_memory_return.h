// How much freed memory the command line's allocator keeps for reuse.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cli {

/// While it lives, the thread-caching allocator keeps little of what the conversion frees: each
/// thread's cache is kept small, and a thread hands the page heap's free pages back to the system
/// every `kReturnInterval`. A conversion frees large parts of its data between steps (a parsed
/// document, a layout, a print's page contents) and then builds the next ones, partly in other
/// size classes, so pages kept for reuse, and caches on worker threads that sit idle, raised the
/// resident peak by tens of MiB. Returning pages at an interval rather than as each is freed
/// (the allocator's "aggressive decommit") lowers the peak as far at a fraction of the system
/// time, since pages freed and reused within one step stay mapped. Nothing under an allocator
/// without these calls.
class FreedMemoryReturn {
 public:
  FreedMemoryReturn();
  ~FreedMemoryReturn();
  FreedMemoryReturn(const FreedMemoryReturn&) = delete;
  FreedMemoryReturn& operator=(const FreedMemoryReturn&) = delete;

 private:
  void ReturnUntilStopped();

  std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace cli
