// VellumixShareLog: turns the events of one share into usage events for the host, named with the
// prefix of the share's entry point.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "module/sharing/share_entry_point.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

class CUsageEvent;

/// The share log of one request; its fields do not change after construction, so its events may
/// be logged from any thread.
class VellumixShareLog {
 public:
  /// Throws com::Error when the add-in's objects cannot be reached (only for a known trigger).
  VellumixShareLog(std::u16string_view trigger, std::u16string_view applicationName, bool sendStartAndEnd);
  ~VellumixShareLog();
  VellumixShareLog(const VellumixShareLog&) = delete;
  VellumixShareLog& operator=(const VellumixShareLog&) = delete;

  /// Sends prefix + event; never throws.
  void LogEvent(std::u16string_view event) noexcept;
  /// Sends prefix + event + the value in signed decimal; never throws.
  void LogEventWithValue(std::u16string_view event, int32_t value) noexcept;

  ShareEntryPoint EntryPoint() const { return entryPoint_; }

 private:
  void ConnectToAddin();
  void Send(const std::u16string& name) noexcept;

  bool sendStartAndEnd_;
  ShareEntryPoint entryPoint_;
  std::u16string applicationName_;
  std::unique_ptr<CUsageEvent> usageEvent_;
  com::Ptr<com::IDispatch> statusDialog_;
  com::Ptr<com::IDispatch> addinWord_;
  com::Ptr<com::IDispatch> addinSettings_;
};

/// The names of the events that open and close a share log.
inline constexpr char16_t kShareLogStart[] = u"Start";
inline constexpr char16_t kShareLogEnd[] = u"End";
/// The category of every share event.
inline constexpr char16_t kShareEventCategory[] = u"Vellumix_Menu";

}  // namespace vlmx
