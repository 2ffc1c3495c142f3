// A few threads that stay for the life of the process and run the pieces of one job beside the
// thread that asks, so that work cut small (a page's content, say) does not pay for starting
// threads each time.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace standins::pdflib {

/// Runs the pieces of one job at a time on its threads and the caller's.
class PieceWorkers {
 public:
  /// The workers of the process, started on first use.
  static PieceWorkers& Shared();

  explicit PieceWorkers(size_t threads);
  ~PieceWorkers();
  PieceWorkers(const PieceWorkers&) = delete;
  PieceWorkers& operator=(const PieceWorkers&) = delete;

  /// How many threads a job runs on, the caller's included.
  size_t Threads() const { return threads_.size() + 1; }
  /// Runs `work(index)` for every index below `count`, each once, and returns when all have run.
  /// `work` must not throw. One job runs at a time; other callers wait their turn.
  void Run(size_t count, const std::function<void(size_t)>& work);

 private:
  struct Job {
    const std::function<void(size_t)>* work = nullptr;
    size_t count = 0;
    size_t next = 0;
    size_t done = 0;
  };

  void Serve();
  /// Runs the pieces of `job` that no thread has taken yet; `lock` holds `mutex_` on entry and exit.
  void TakePieces(Job& job, std::unique_lock<std::mutex>& lock);

  std::mutex runLock_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  Job* job_ = nullptr;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace standins::pdflib
