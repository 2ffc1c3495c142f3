/*
 * Gives each share request its log and counts the requests alive in the process. The constructor
 * claims a log and raises the count, the destructor lets go of the log and lowers the count, and
 * WaitForSharesToEnd sleeps until the count is 0.
 */
#include "module/sharing/share_request.h"

#include <condition_variable>
#include <mutex>

#include "module/sharing/share_log.h"
#include "module/sharing/share_log_global.h"

namespace vlmx {

namespace {

// The requests alive in the process, so that shutdown can wait for the running shares.
struct LiveShares {
  std::mutex lock;
  std::condition_variable ended;
  int32_t count = 0;
};

LiveShares& Live() {
  static LiveShares live;
  return live;
}

void CountShareStarted() {
  const std::lock_guard guard(Live().lock);
  ++Live().count;
}

void CountShareEnded() {
  LiveShares& live = Live();
  const std::lock_guard guard(live.lock);
  // Waiters are woken only at the step from 1 to 0; going from 2 to 1 wakes nobody.
  if (--live.count == 0) live.ended.notify_all();
}

std::shared_ptr<VellumixShareLog> TakeShareLog(std::shared_ptr<VellumixShareLog> given,
                                               std::u16string_view trigger,
                                               const com::Bstr& applicationName) {
  if (given) return given;
  // Emptying the global makes the request a holder of the log in its place, so LogShareStart and
  // LogShareResult do nothing until the next CreateShareLog.
  if (g_spShareLog) return std::exchange(g_spShareLog, nullptr);
  return std::make_shared<VellumixShareLog>(trigger, applicationName.View(), false);
}

}  // namespace

CShareRequest::CShareRequest(int32_t owner, com::IDispatch* addinWord, const com::Bstr& applicationName,
                             const com::Bstr& fileName, int32_t shareKind, std::u16string_view trigger,
                             std::shared_ptr<VellumixShareLog> shareLog)
    : owner_(owner),
      fileName_(fileName),
      pdfPath_(u""),
      shareLog_(TakeShareLog(std::move(shareLog), trigger, applicationName)),
      shareKind_(shareKind) {
  (void)addinWord;
  // Counted last: if an initialiser above throws, the destructor does not run, and a count raised
  // earlier would never come down.
  CountShareStarted();
}

CShareRequest::~CShareRequest() {
  // The log goes first, so that an "End" sent by its last holder is out before a waiting shutdown
  // is released.
  shareLog_.reset();
  CountShareEnded();
}

void CShareRequest::Log(std::u16string_view event) const {
  if (shareLog_) shareLog_->LogEvent(event);
}

void CShareRequest::Log(std::u16string_view event, int32_t value) const {
  if (shareLog_) shareLog_->LogEventWithValue(event, value);
}

bool WaitForSharesToEnd(std::chrono::milliseconds timeout) {
  LiveShares& live = Live();
  std::unique_lock guard(live.lock);
  return live.ended.wait_for(guard, timeout, [&] { return live.count == 0; });
}

}  // namespace vlmx
