// Where swallowed errors and gaps in the stand-ins are reported, so that tests and the command
// line can see them.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace com {

/// What was caught: a COM error, an error of the host PDF library, or anything else.
enum class ErrorKind : uint8_t { Com, Host, Other };

/// A report that points at a missing piece of the outside world rather than at a failure the
/// module expects: an end-to-end test fails on every such report.
enum class ErrorGap : uint8_t {
  None,
  /// An object was asked for a member (by name or id) that it does not have.
  UnknownMember,
  /// A function-table slot was called that nothing is bound to.
  UnboundSlot,
};

/// One swallowed error or gap.
struct ErrorReport {
  ErrorKind kind = ErrorKind::Other;
  ErrorGap gap = ErrorGap::None;
  /// Where it was caught or found: a workflow step, or the class of a stand-in object.
  std::string place;
  /// What happened, in UTF-8.
  std::string message;
  /// The HRESULT or host error code; 0 when there is none.
  int64_t code = 0;
};

/// Receives reports, from any thread. OnError must not install or remove observers.
class IErrorObserver {
 public:
  virtual void OnError(const ErrorReport& report) = 0;

 protected:
  ~IErrorObserver() = default;
};

/// Tells every installed observer.
void ReportError(const ErrorReport& report);
/// Reports a gap found by a stand-in (`place` is its class, `what` the member or slot).
void ReportGap(ErrorGap gap, std::string_view place, std::string_view what);

/// Installs an observer for its lifetime.
class ScopedErrorObserver {
 public:
  explicit ScopedErrorObserver(IErrorObserver& observer);
  ~ScopedErrorObserver();
  ScopedErrorObserver(const ScopedErrorObserver&) = delete;
  ScopedErrorObserver& operator=(const ScopedErrorObserver&) = delete;

 private:
  IErrorObserver& observer_;
};

/// Keeps every report made while it lives; what tests listen with.
class ErrorRecorder final : private IErrorObserver {
 public:
  ErrorRecorder() : scope_(*this) {}
  virtual ~ErrorRecorder() = default;
  ErrorRecorder(const ErrorRecorder&) = delete;
  ErrorRecorder& operator=(const ErrorRecorder&) = delete;

  /// The reports so far, in order.
  std::vector<ErrorReport> Reports() const;
  /// The reports that name a gap.
  std::vector<ErrorReport> Gaps() const;

 private:
  void OnError(const ErrorReport& report) override;

  mutable std::mutex mutex_;
  std::vector<ErrorReport> reports_;
  ScopedErrorObserver scope_;
};

}  // namespace com
