// Deflates on a few worker threads with qpdf's own compressor at the library's level, so the
// bytes are those that qpdf's writer would make, while the saving thread goes on.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <vector>

namespace standins::pdflib {

/// The zlib form of `input`, at the library's deflate level.
std::string Deflate(std::string_view input);

/// A few threads that deflate what they are handed, or run other jobs of the save, in any order;
/// each result comes back through its future, which also carries a failure to the thread that
/// takes it. Jobs still queued when the workers are destroyed are dropped, their futures broken.
class DeflateWorkers {
 public:
  DeflateWorkers();
  ~DeflateWorkers();
  DeflateWorkers(const DeflateWorkers&) = delete;
  DeflateWorkers& operator=(const DeflateWorkers&) = delete;

  /// Queues `input`, which must stay unchanged until the future is ready.
  std::future<std::string> Deflate(std::string_view input);
  /// Queues `job`; what it reads must stay unchanged until the future is ready.
  template <typename Job>
  std::future<std::invoke_result_t<Job&>> Run(Job job) {
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
    std::future<std::invoke_result_t<Job&>> result = task->get_future();
    Queue([task] { (*task)(); });
    return result;
  }
  /// How many jobs run at once; a caller keeps about twice as many under way.
  size_t Count() const { return threads_.size(); }

 private:
  void Queue(std::function<void()> job);
  void Work();

  std::mutex lock_;
  std::condition_variable wake_;
  /// Each job is a packaged task, which keeps any exception in its future.
  std::deque<std::function<void()>> jobs_;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;
};

/// The zlib forms of `inputs`, in their order, deflated on `workers`.
std::vector<std::string> DeflateAll(DeflateWorkers& workers, const std::vector<const std::string*>& inputs);

}  // namespace standins::pdflib
