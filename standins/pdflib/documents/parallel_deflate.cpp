#include "standins/pdflib/documents/parallel_deflate.h"

#include "standins/pdflib/documents/qpdf_headers.h"

#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_String.hh>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "standins/pdflib/documents/deflate_level.h"

namespace standins::pdflib {
namespace {

/// More threads than this wait on memory rather than compress faster.
constexpr size_t kMaxDeflateThreads = 8;
/// Below this many bytes per thread, starting a thread costs more than it saves.
constexpr size_t kMinBytesPerThread = 256 * 1024;

size_t WorkerCount() {
  return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxDeflateThreads);
}

size_t TotalBytes(const std::vector<const std::string*>& inputs) {
  size_t total = 0;
  for (const std::string* input : inputs) total += input->size();
  return total;
}

size_t ThreadCountFor(const std::vector<const std::string*>& inputs) {
  const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
  const size_t byWork = std::max<size_t>(1, TotalBytes(inputs) / kMinBytesPerThread);
  return std::min({cores, kMaxDeflateThreads, byWork, std::max<size_t>(1, inputs.size())});
}

/// Hands out the inputs one at a time and keeps the first failure of any thread.
class DeflateJobs {
 public:
  DeflateJobs(const std::vector<const std::string*>& inputs, std::vector<std::string>& outputs)
      : inputs_(inputs), outputs_(outputs) {}

  /// Deflates inputs until none is left or a thread has failed.
  void Work() noexcept {
    try {
      for (size_t index = next_++; index < inputs_.size() && !failed_; index = next_++)
        outputs_[index] = Deflate(*inputs_[index]);
    } catch (...) {
      KeepFailure(std::current_exception());
    }
  }

  void RaiseAnyFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void KeepFailure(std::exception_ptr failure) {
    const std::lock_guard<std::mutex> lock(failureLock_);
    if (!failure_) failure_ = failure;
    failed_ = true;
  }

  const std::vector<const std::string*>& inputs_;
  std::vector<std::string>& outputs_;
  std::atomic<size_t> next_{0};
  std::atomic<bool> failed_{false};
  std::mutex failureLock_;
  std::exception_ptr failure_;
};

}  // namespace

std::string Deflate(std::string_view input) {
  UseLibraryDeflateLevel();
  std::string output;
  Pl_String sink("deflated", nullptr, output);
  Pl_Flate flate("deflate", &sink, Pl_Flate::a_deflate);
  flate.write(reinterpret_cast<const unsigned char*>(input.data()), input.size());
  flate.finish();
  return output;
}

DeflateWorkers::DeflateWorkers() {
  UseLibraryDeflateLevel();
  const size_t count = WorkerCount();
  threads_.reserve(count);
  for (size_t index = 0; index < count; ++index) threads_.emplace_back([this] { Work(); });
}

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
  std::packaged_task<std::string()> job([input] { return pdflib::Deflate(input); });
  std::future<std::string> result = job.get_future();
  {
    const std::lock_guard<std::mutex> guard(lock_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return result;
}

void DeflateWorkers::Work() {
  for (;;) {
    std::packaged_task<std::string()> job;
    {
      std::unique_lock<std::mutex> guard(lock_);
      wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // A packaged task keeps any exception in its future, so none leaves the thread.
    job();
  }
}

std::vector<std::string> DeflateInParallel(const std::vector<const std::string*>& inputs) {
  UseLibraryDeflateLevel();
  std::vector<std::string> outputs(inputs.size());
  DeflateJobs jobs(inputs, outputs);
  {
    // Each helper joins as the scope ends; the calling thread works beside them.
    std::vector<std::jthread> helpers;
    for (size_t extra = 1; extra < ThreadCountFor(inputs); ++extra)
      helpers.emplace_back([&jobs] { jobs.Work(); });
    jobs.Work();
  }
  jobs.RaiseAnyFailure();
  return outputs;
}

}  // namespace standins::pdflib
