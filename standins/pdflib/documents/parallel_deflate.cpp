/*
 * Compresses data with qpdf's flate pipeline, either on the calling thread or on a small pool.
 * Jobs go into one queue guarded by a mutex; workers sleep on a condition variable, take jobs from
 * the front and run them unlocked. Results travel back through futures, so callers may collect
 * them in any order.
 */
#include "standins/pdflib/documents/parallel_deflate.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>

#include <algorithm>

#include "standins/pdflib/documents/deflate_level.h"

namespace standins::pdflib {
namespace {

/// More threads than this wait on memory rather than compress faster.
constexpr size_t kMaxDeflateThreads = 8;

// hardware_concurrency may return 0 when the count is unknown, which becomes 1 here; 16 becomes 8.
size_t WorkerCount() {
  return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxDeflateThreads);
}

}  // namespace

std::string Deflate(std::string_view input) {
  UseLibraryDeflateLevel();
  std::string output;
  Pl_String sink("deflated", nullptr, output);
  Pl_Flate flate("deflate", &sink, Pl_Flate::a_deflate);
  flate.write(reinterpret_cast<const unsigned char*>(input.data()), input.size());
  // Flushes what the compressor still holds; the output is complete only after this.
  flate.finish();
  return output;
}

DeflateWorkers::DeflateWorkers() {
  UseLibraryDeflateLevel();
  const size_t count = WorkerCount();
  threads_.reserve(count);
  for (size_t index = 0; index < count; ++index) threads_.emplace_back([this] { Work(); });
}

// Clearing the queue destroys the waiting tasks, which breaks their futures. A job already running
// is finished before its thread joins.
DeflateWorkers::~DeflateWorkers() {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  // The threads join as threads_ is destroyed.
}

std::future<std::string> DeflateWorkers::Deflate(std::string_view input) {
  // Captures the view, not the bytes. The qualified name picks the free function; a plain one
  // would find this member.
  return Run([input] { return pdflib::Deflate(input); });
}

void DeflateWorkers::Queue(std::function<void()> job) {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void DeflateWorkers::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
      // Tested before the queue, so a stopping worker takes no further job.
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // A packaged task keeps any exception in its future, so none leaves the thread.
    job();
  }
}

std::vector<std::string> DeflateAll(DeflateWorkers& workers, const std::vector<const std::string*>& inputs) {
  std::vector<std::future<std::string>> pending;
  pending.reserve(inputs.size());
  // Everything is queued before the first wait, so the inputs are compressed side by side.
  for (const std::string* input : inputs) pending.push_back(workers.Deflate(*input));
  std::vector<std::string> deflated;
  deflated.reserve(pending.size());
  for (std::future<std::string>& result : pending) deflated.push_back(result.get());
  return deflated;
}

}  // namespace standins::pdflib
