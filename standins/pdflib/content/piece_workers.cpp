#include "standins/pdflib/content/piece_workers.h"

#include <algorithm>
#include <system_error>

namespace standins::pdflib {
namespace {

/// More threads than this wait on one another more than they work faster.
constexpr size_t kMaxThreads = 8;

}  // namespace

// Never destroyed, so that a content read while the process ends still finds its workers; they
// end with the process.
PieceWorkers& PieceWorkers::Shared() {
  static auto* workers =
      new PieceWorkers(std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), kMaxThreads));
  return *workers;
}

PieceWorkers::PieceWorkers(size_t threads) {
  for (size_t extra = 1; extra < threads; ++extra) {
    try {
      threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
      break;  // No more threads to be had: those started, and the caller's, do the work.
    }
  }
}

PieceWorkers::~PieceWorkers() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void PieceWorkers::Run(size_t count, const std::function<void(size_t)>& work) {
  const std::lock_guard<std::mutex> turn(runLock_);
  Job job{&work, count};
  std::unique_lock<std::mutex> lock(mutex_);
  job_ = &job;
  wake_.notify_all();
  TakePieces(job, lock);
  finished_.wait(lock, [&job] { return job.done == job.count; });
  job_ = nullptr;
}

void PieceWorkers::Serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || (job_ != nullptr && job_->next < job_->count); });
    if (stopping_) return;
    TakePieces(*job_, lock);
  }
}

void PieceWorkers::TakePieces(Job& job, std::unique_lock<std::mutex>& lock) {
  while (job.next < job.count) {
    const size_t index = job.next++;
    lock.unlock();
    (*job.work)(index);
    lock.lock();
    if (++job.done == job.count) finished_.notify_all();
  }
}

}  // namespace standins::pdflib
