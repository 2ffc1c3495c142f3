// CUsageEvent: what a conversion did, reported to the add-in when usage events are on.
#pragma once

#include <array>
#include <cstdint>

#include "platform/com/bstr.h"
#include "platform/com/dispatch.h"
#include "platform/com/ptr.h"

namespace vlmx {

/// The counters of a conversion, by index.
namespace usage_counter {
inline constexpr size_t Tables = 0;
inline constexpr size_t TableMerges = 1;
inline constexpr size_t HasShapes = 2;
inline constexpr size_t HasTableOfContents = 3;
inline constexpr size_t HasFootnotes = 4;
inline constexpr size_t HasEndnotes = 5;
inline constexpr size_t HasLists = 6;
inline constexpr size_t HasDiagrams = 7;
inline constexpr size_t Count = 12;
}  // namespace usage_counter

/// The record the add-in receives with a conversion's result event, laid out for the add-in.
struct UsageReportRecord {
  const char16_t* reportText;
  uint32_t value;
  uint32_t elapsedMs;
  uint32_t fileSizeLow;
  int32_t resultCode;
  uint32_t counters[usage_counter::Count];
  uint32_t extra1;
  uint32_t extra2;
};
static_assert(sizeof(UsageReportRecord) == 80, "the add-in reads an 80-byte record");

/// The usage-event record of one request, of the share log or of a media insertion.
class CUsageEvent {
 public:
  using Counters = std::array<uint32_t, usage_counter::Count>;

  CUsageEvent();

  /// Sets the three texts and the number of the result event.
  void SetEventTexts(com::Bstr name, com::Bstr text2, com::Bstr category, int32_t number);
  /// The add-in object that receives the events, and the settings object passed with them.
  void SetAddinObjects(com::Ptr<com::IDispatch> sink, com::Ptr<com::IDispatch> settings);
  void StartTimer();
  void StopTimer();
  /// The counters, for the steps that count in place.
  Counters& GetCounters() { return counters_; }
  void SetResultCode(int32_t code) { resultCode_ = code; }
  int32_t GetResultCode() const { return resultCode_; }
  void SetReportText(com::Bstr text) { reportText_ = std::move(text); }
  const com::Bstr& GetReportText() const { return reportText_; }
  void SetReportFilePath(com::Bstr path) { reportFilePath_ = std::move(path); }
  const com::Bstr& GetReportFilePath() const { return reportFilePath_; }

  /// Sends one event of three texts with the number 0 and an all-zero record; throws
  /// com::Error(E_POINTER) without a sink.
  void Send(const com::Bstr& a, const com::Bstr& b, const com::Bstr& c);
  /// Sends the result of a conversion, unless it was cancelled (-2), the path is empty or the
  /// event texts are unset; a failing add-in call is swallowed.
  void SendConversionReport(int32_t result, const com::Bstr& reportText, const com::Bstr& filePath,
                            uint32_t value, const Counters* counters, uint32_t extra1, uint32_t extra2);

 private:
  UsageReportRecord BuildReport(int32_t result, const com::Bstr& filePath, uint32_t value,
                                const Counters* counters, uint32_t extra1, uint32_t extra2) const;
  void InvokeUsageSink(const com::Bstr& a, const com::Bstr& b, const com::Bstr& c, int32_t number,
                       UsageReportRecord& record);

  int32_t resultCode_ = 0;
  Counters counters_{};
  uint32_t startTick_ = 0;
  uint32_t endTick_ = 0;
  uint32_t elapsedBase_ = 0;
  com::Bstr eventName_;
  com::Bstr eventText2_;
  com::Bstr eventCategory_;
  int32_t eventNumber_ = 0;
  com::Bstr reportText_;
  com::Bstr reportFilePath_;
  com::Ptr<com::IDispatch> settingsObject_;
  com::Ptr<com::IDispatch> sinkObject_;
};

}  // namespace vlmx
